#pragma once

#include "playtest/Instrument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lf::playtest {

// Of a series of durations, in microseconds.
struct Timing {
    int p50 = 0;
    int p99 = 0;
    int max = 0;

    static Timing Of(std::vector<int> microseconds);
};

// What came of a run.
struct Report {
    int frames = 0;
    std::vector<std::string> scenes; // in load order
    std::vector<std::string> errors; // the error lines logged
    std::uint64_t digest = 0;        // of the game's state in every frame
    std::string settingsJson = "{}"; // the store at the end
    Peaks peak;
    Timing step;
    Timing draw;

    // A value of the final store; 0 or empty when it is missing.
    int IntSetting(const std::string& key) const;
    std::string TextSetting(const std::string& key) const;

    // On one line; `errors` is their number.
    std::string ToJson() const;
};

} // namespace lf::playtest
