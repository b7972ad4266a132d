/*
 * Loads images through SDL_image, writes them with a QOI encoder of its own, and offers the texel
 * work that cutting and packing need. Texels lie row by row in one vector, and `At` does not check
 * its coordinates, so the methods that may reach outside ask `Contains` first. `Ink` finds the
 * area that `Cropped` can cut out, `Bleed` colours the clear texels beside visible ones, and
 * `Extruded` adds a border. `Cropped` relies on `Paste` to skip whatever falls outside.
 */
#include "Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace lf::bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Writes the chunks of the Quite OK Image format.
class QoiWriter {
public:
    QoiWriter(int width, int height)
    {
        Put('q', 'o', 'i', 'f');
        // The sides go out with the highest byte first; `Put` keeps the low eight bits of each. A
        // width of 256 becomes 0, 0, 1, 0.
        for (const int side : {width, height})
            Put(side >> 24, side >> 16, side >> 8, side);
        Put(4, 0); // RGBA, sRGB
    }

    void Add(Texel texel)
    {
        if (texel == m_previous) {
            // A run of 62 gives the byte 0xfd. One of 63 would give 0xfe, which is the tag `kRgb`.
            if (++m_run == kLongestRun)
                EndRun();
            return;
        }
        // The waiting run stands before this texel in the image, so its chunk must go out first.
        EndRun();
        const int slot = (texel.r * 3 + texel.g * 5 + texel.b * 7 + texel.a * 11) % 64;
        if (m_seen[slot] == texel)
            Put(kIndex | slot);
        else
            PutChange(texel);
        // A decoder updates its own table and previous texel in the same way, and an index or a
        // step means nothing unless both agree.
        m_seen[slot] = m_previous = texel;
    }

    // Adds the last run and the format's end marker, then gives the bytes away, so the writer is
    // spent afterwards.
    std::vector<std::uint8_t> Finish()
    {
        EndRun();
        Put(0, 0, 0, 0, 0, 0, 0, 1);
        return std::move(m_bytes);
    }

private:
    static constexpr int kIndex = 0x00, kDiff = 0x40, kLuma = 0x80, kRun = 0xc0, kRgb = 0xfe, kRgba = 0xff;
    static constexpr int kLongestRun = 62;

    void Put(auto... bytes) { (m_bytes.push_back(std::uint8_t(bytes)), ...); }

    // Picks the shortest chunk that can hold the step from `m_previous`, which must still be the
    // texel before. Steps of (1, -1, 0) give 0x40 | 3 << 4 | 1 << 2 | 2 = 0x76. Steps of (12, 10,
    // 5) are too large for that, but red and blue differ from green by 2 and -5, which gives 0xaa
    // 0xa3. Steps are not wrapped, so 255 to 0 counts as -255 and is written in full.
    void PutChange(Texel texel)
    {
        const auto fits = [](int range, auto... steps) {
            return ((steps >= -range && steps < range) && ...);
        };
        const int r = texel.r - m_previous.r, g = texel.g - m_previous.g, b = texel.b - m_previous.b;
        if (texel.a != m_previous.a)
            Put(kRgba, texel.r, texel.g, texel.b, texel.a);
        else if (fits(2, r, g, b))
            Put(kDiff | (r + 2) << 4 | (g + 2) << 2 | (b + 2));
        else if (fits(32, g) && fits(8, r - g, b - g))
            Put(kLuma | (g + 32), (r - g + 8) << 4 | (b - g + 8));
        else
            Put(kRgb, texel.r, texel.g, texel.b);
    }

    void EndRun()
    {
        if (m_run > 0)
            Put(kRun | (m_run - 1));
        m_run = 0;
    }

    std::vector<std::uint8_t> m_bytes;
    std::array<Texel, 64> m_seen{};
    // QOI decoders start from opaque black and a table of zeros, so both must begin this way.
    Texel m_previous{.a = 255};
    int m_run = 0;
};

} // namespace

Bitmap Bitmap::Decode(std::string_view bytes)
{
    // The 1 has SDL_image free the stream as well. A failed load leaves `file` null, which passes
    // on to `rgba` and ends in the throw below.
    const Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1), SDL_FreeSurface);
    const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw std::runtime_error(SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* texels = static_cast<const Texel*>(rgba->pixels);
    // Copied row by row, since `pitch` may include padding after each row.
    for (int y = 0; y < rgba->h; ++y)
        std::copy_n(texels + y * (rgba->pitch / sizeof(Texel)), rgba->w, &bitmap.At(0, y));
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::EncodeQoi() const
{
    QoiWriter writer(m_width, m_height);
    for (const Texel texel : m_texels)
        writer.Add(texel);
    return writer.Finish();
}

Area Bitmap::Ink() const
{
    // `right` and `bottom` are exclusive. With nothing visible they stay 0, so a clear 8 by 4
    // bitmap gives {8, 4, -8, -4}, which `IsEmpty` recognises.
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (At(x, y).a == 0)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

Bitmap Bitmap::Cropped(Area area) const
{
    Bitmap result(area.width, area.height);
    result.Paste(*this, -area.x, -area.y);
    return result;
}

Bitmap Bitmap::Extruded(int border, bool wraps) const
{
    const auto source = [&](int at, int size) {
        // Adding `size` keeps the remainder from going negative, provided the border is no wider
        // than the bitmap. For size 8 and border 1, positions 0 and 9 wrap to 7 and 0, and clamp
        // to 0 and 7.
        return wraps ? (at - border + size) % size : std::clamp(at - border, 0, size - 1);
    };
    Bitmap result(m_width + 2 * border, m_height + 2 * border);
    for (int y = 0; y < result.m_height; ++y) {
        for (int x = 0; x < result.m_width; ++x)
            result.At(x, y) = At(source(x, m_width), source(y, m_height));
    }
    return result;
}

// Overwrites alpha and all, without blending.
void Bitmap::Paste(const Bitmap& other, int left, int top)
{
    for (int y = 0; y < other.m_height; ++y) {
        for (int x = 0; x < other.m_width; ++x) {
            if (Contains(left + x, top + y))
                At(left + x, top + y) = other.At(x, y);
        }
    }
}

void Bitmap::Bleed()
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Works in place: a filled texel keeps alpha 0 and so has no weight for the next one.
            // The colour therefore spreads by one texel, whatever the order.
            if (At(x, y).a == 0)
                At(x, y) = ColourAround(x, y);
        }
    }
}

// An average weighted by alpha. Red at alpha 255 beside blue at alpha 85 gives r = 65025 / 340 =
// 191 and b = 21675 / 340 = 63.
Texel Bitmap::ColourAround(int x, int y) const
{
    int r = 0, g = 0, b = 0, weight = 0;
    for (int nearY = y - 1; nearY <= y + 1; ++nearY) {
        for (int nearX = x - 1; nearX <= x + 1; ++nearX) {
            const Texel near = Contains(nearX, nearY) ? At(nearX, nearY) : Texel{};
            r += near.r * near.a;
            g += near.g * near.a;
            b += near.b * near.a;
            weight += near.a;
        }
    }
    if (weight == 0)
        return {};
    return {std::uint8_t(r / weight), std::uint8_t(g / weight), std::uint8_t(b / weight), 0};
}

} // namespace lf::bake
