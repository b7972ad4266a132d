#pragma once

#include "engine/data/Files.h"
#include "playtest/Playtest.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace lf::playtest {

// A run and what its trace told, one object a frame.
struct TracedRun {
    Report report;
    std::vector<nlohmann::json> frames;
};

// Runs `options` with its trace written to a throw-away file.
inline TracedRun RunTraced(Options options)
{
    const TemporaryFolder folder;
    options.traceFile = folder.PathOf("trace");
    TracedRun run{Run(options), {}};
    std::ifstream trace(options.traceFile);
    for (std::string line; std::getline(trace, line);)
        run.frames.push_back(nlohmann::json::parse(line));
    return run;
}

} // namespace lf::playtest
