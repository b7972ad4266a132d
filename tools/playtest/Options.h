#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace lf::playtest {

struct Shot {
    int frame;
    std::string file;
};

// One run. The first frame is number 1.
struct Options {
    std::string scene = "title";
    std::map<std::string, int> ints;
    std::map<std::string, std::string> texts;
    bool coop = false;
    std::uint64_t seed = 1;
    std::string storeFolder; // left empty, a throw-away one

    // The run ends at whichever comes first; with neither, at the last shot.
    int frames = 0;
    std::string until;

    std::string script; // the text of an `InputScript`
    bool monkey = false;
    bool autopilot = false;
    bool invincible = false;
    std::string pattern; // an attack's class, alone in an empty play scene, which is then the first

    const std::string& FirstScene() const;

    std::vector<Shot> shots;
    bool draw = false;
    bool window = false;
    int drawWidth = 960; // in pixels, of what `draw` and `shots` draw on
    int drawHeight = 1280;
    std::string traceFile;
};

} // namespace lf::playtest
