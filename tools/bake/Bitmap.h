#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace lf::bake {

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Texel&) const = default;
};

// A rectangle of texels, from the top left.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    Area Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

// Texels with straight alpha.
class Bitmap {
public:
    Bitmap(int width, int height) : m_width(width), m_height(height), m_texels(std::size_t(width) * height) {}

    // Reads PNG or QOI.
    static Bitmap Decode(std::string_view bytes);
    // QOI is lossless like PNG, and several times quicker both to write and to load.
    std::vector<std::uint8_t> EncodeQoi() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Texel& At(int x, int y) { return m_texels[std::size_t(y) * m_width + x]; }
    Texel At(int x, int y) const { return m_texels[std::size_t(y) * m_width + x]; }

    // The smallest area that holds everything visible.
    Area Ink() const;
    // What lies outside this bitmap comes out transparent.
    Bitmap Cropped(Area area) const;
    // With a border that repeats the nearest edge or, when it `wraps`, the opposite one.
    Bitmap Extruded(int border, bool wraps) const;
    void Paste(const Bitmap& other, int left, int top);
    // Gives transparent texels the colour of their visible neighbours. Filtering mixes it in, and the
    // black that they start with would show as a dark fringe.
    void Bleed();

private:
    bool Contains(int x, int y) const { return x >= 0 && x < m_width && y >= 0 && y < m_height; }
    Texel ColourAround(int x, int y) const;

    int m_width;
    int m_height;
    std::vector<Texel> m_texels;
};

} // namespace lf::bake
