#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace lf {

// One typeface of one region. It needs no display.
class Font {
public:
    // How much of each texel a character covers, in rows from the top.
    struct Shape {
        int left = 0, top = 0; // of its corner from the pen, y up
        int width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
    };

    // For the current region; opened at first use and kept. Throws, naming the file, if that fails.
    static Font& Get(Typeface face);

    Font(const std::string& path, TextRegion region);
    ~Font();

    // How far the pen moves on, at size 1.
    float Advance(char32_t character);
    // At a size in texels, fattened all round by `outline` texels.
    Shape Rasterise(char32_t character, int size, int outline);

private:
    class Face;

    std::unique_ptr<Face> m_face;
    std::unordered_map<char32_t, float> m_advances;
};

} // namespace lf
