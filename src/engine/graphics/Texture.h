#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lf {

// An image that a display uploads when it is first drawn: straight (not premultiplied) RGBA, top row
// first. Displays know it by its address, so it must stay put for the life of the process.
struct Texture {
    int width = 0;
    int height = 0;
    // Either an image file, which only a display ever reads...
    std::string path;
    // ...or pixels made at run time, whose owner raises `version` after changing them.
    std::vector<std::uint8_t> pixels;
    int version = 0;
    // It holds finer renderings, for pictures seen magnified; a display keeps it only while it draws it
    // and a moment after.
    bool isCloseUp = false;
};

} // namespace lf
