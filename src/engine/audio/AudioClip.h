#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lf {

// What is known of a sound file without decoding it.
struct AudioClip {
    std::string name;
    std::string path;
    bool isStreamed = false;
    double seconds = 0; // 0 for a file that cannot be played

    // "music/NAME" or "effects/NAME"; the clip lasts as long as the program. Asking for one that cannot
    // be played is a logged error.
    static const AudioClip& Named(std::string_view name);
    // Gives a file outside the asset folder a name.
    static void Register(std::string name, std::string path, bool isStreamed);
};

} // namespace lf
