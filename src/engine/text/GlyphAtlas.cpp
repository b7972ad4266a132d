/*
 * Turns characters into pictures on shared texture pages. Find answers from its map or has Add
 * rasterise the shape, reserve a place and copy the coverage into the page's alpha. Pictures point
 * at their page, so pages live in a deque, whose push_back does not move them.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin = 1; // clear texels round a shape, for filtering

// Text seldom lies exactly on the display's pixels. Shrinking a larger shape keeps it sharp anyway.
constexpr float kOversampling = 1.4f;
constexpr float kSizesPerOctave = 3;
constexpr float kSmallestSize = 16;
constexpr float kLargestSize = 256;

// White even where it is clear, so that filtering at a shape's edge does not mix in a dark colour.
Texture BlankPage()
{
    Texture page{.width = kPageSide, .height = kPageSide};
    page.pixels.assign(4 * kPageSide * kPageSide, 255);
    for (std::size_t alpha = 3; alpha < page.pixels.size(); alpha += 4)
        page.pixels[alpha] = 0;
    return page;
}

} // namespace

GlyphAtlas& GlyphAtlas::Shared()
{
    static GlyphAtlas atlas;
    return atlas;
}

int GlyphAtlas::SizeFor(float pixels)
{
    // Rounds up to the next third of an octave: 20 pixels become 28 texels, log2 is 4.81, times 3
    // is 14.42, up to 15, and 2^(15/3) gives 32.
    const float octaves = std::log2(std::clamp(pixels * kOversampling, kSmallestSize, kLargestSize));
    return int(std::lround(std::exp2(std::ceil(octaves * kSizesPerOctave) / kSizesPerOctave)));
}

const Picture& GlyphAtlas::Find(const Key& key)
{
    const auto known = m_pictures.find(key);
    return (known != m_pictures.end() ? known : m_pictures.emplace(key, Add(key)).first)->second;
}

Picture GlyphAtlas::Add(const Key& key)
{
    const Font::Shape shape = key.font->Rasterise(key.character, key.size, key.outline);
    const glm::ivec2 size = glm::ivec2(shape.width, shape.height) + 2 * kMargin;
    const glm::ivec2 corner = Reserve(size);

    // Fetched after Reserve, which may have added a page.
    Texture& page = m_pages.back();
    for (int y = 0; y < shape.height; ++y) {
        const int rowStart = (corner.y + kMargin + y) * kPageSide + corner.x + kMargin;
        for (int x = 0; x < shape.width; ++x)
            page.pixels[4 * (rowStart + x) + 3] = shape.coverage[y * shape.width + x];
    }
    ++page.version;

    const auto scaled = [size](glm::ivec2 from, int unit) {
        return Rect{float(from.x) / unit, float(from.y) / unit, float(size.x) / unit, float(size.y) / unit};
    };
    // The region is in fractions of the page, the bounds in fractions of the size; both include
    // the margin.
    return {.texture = &page,
            .region = scaled(corner, kPageSide),
            .bounds = scaled(glm::ivec2(shape.left, shape.top - shape.height) - kMargin, key.size)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size)
{
    // A full row ends, and the next starts below its tallest shape.
    if (m_cursor.x + size.x > kPageSide) {
        m_cursor = {0, m_cursor.y + m_rowHeight};
        m_rowHeight = 0;
    }
    if (m_pages.empty() || m_cursor.y + size.y > kPageSide) {
        m_pages.push_back(BlankPage());
        m_cursor = {0, 0};
        m_rowHeight = 0;
    }
    const glm::ivec2 corner = m_cursor;
    m_cursor.x += size.x;
    m_rowHeight = std::max(m_rowHeight, size.y);
    return corner;
}

} // namespace lf
