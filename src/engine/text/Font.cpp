#include "engine/text/Font.h"

#include "engine/base/AssetPath.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace lf {
namespace {

// In the order of `Typeface`. Each file holds the faces of all regions, in the order of `TextRegion`.
constexpr std::array kFiles = {"fonts/NotoSansCJK-Regular.ttc", "fonts/NotoSansCJK-Bold.ttc",
                               "fonts/NotoSerifCJK-Regular.ttc", "fonts/NotoSerifCJK-Bold.ttc"};

// The fonts are designed on a grid of this many steps, so at this size whole texels measure exactly.
constexpr int kMeasuringSize = 1000;

TextRegion currentRegion = TextRegion::Japan;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
};

Uint8 AlphaAt(const SDL_Surface& surface, int x, int y)
{
    return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
}

SDL_Rect InkOf(const SDL_Surface& surface)
{
    SDL_Rect ink{};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (const SDL_Rect texel{x, y, 1, 1}; AlphaAt(surface, x, y) > 0)
                SDL_UnionRect(&ink, &texel, &ink);
        }
    }
    return ink;
}

} // namespace

void SetTextRegion(TextRegion region)
{
    currentRegion = region;
}

class Font::Face {
public:
    Face(const std::string& path, int index)
        : m_font(TTF_OpenFontIndex(path.c_str(), m_size, index), TTF_CloseFont)
    {
        if (!m_font)
            throw std::runtime_error(fmt::format("cannot load the font {}: {}", path, TTF_GetError()));
        // Text is scaled and moved freely, so shapes must not be bent to fit the texels.
        TTF_SetFontHinting(m_font.get(), TTF_HINTING_NONE);
    }

    TTF_Font* At(int size, int outline)
    {
        if (size != m_size)
            TTF_SetFontSize(m_font.get(), m_size = size);
        if (outline != TTF_GetFontOutline(m_font.get()))
            TTF_SetFontOutline(m_font.get(), outline);
        return m_font.get();
    }

private:
    Library m_library;
    int m_size = kMeasuringSize;
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_font;
};

Font& Font::Get(Typeface face)
{
    static std::map<std::pair<Typeface, TextRegion>, Font> fonts;
    const std::pair key(face, currentRegion);
    if (const auto known = fonts.find(key); known != fonts.end())
        return known->second;
    return fonts.try_emplace(key, AssetPath(kFiles[static_cast<int>(face)]), currentRegion).first->second;
}

Font::Font(const std::string& path, TextRegion region)
    : m_face(std::make_unique<Face>(path, static_cast<int>(region)))
{
}

Font::~Font() = default;

float Font::Advance(char32_t character)
{
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_face->At(kMeasuringSize, 0), character, nullptr, nullptr, nullptr, nullptr,
                           &advance);
        entry->second = float(advance) / kMeasuringSize;
    }
    return entry->second;
}

Font::Shape Font::Rasterise(char32_t character, int size, int outline)
{
    TTF_Font* font = m_face->At(size, outline);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line)
        return {};

    // The library draws a whole line of text, pushed to the right if the character reaches back.
    int reach = 0;
    TTF_GlyphMetrics32(font, character, &reach, nullptr, nullptr, nullptr, nullptr);
    const SDL_Rect ink = InkOf(*line);
    Shape shape{.left = ink.x + std::min(reach, 0) - outline,
                .top = TTF_FontAscent(font) - outline - ink.y,
                .width = ink.w,
                .height = ink.h};
    for (int y = 0; y < ink.h; ++y) {
        for (int x = 0; x < ink.w; ++x)
            shape.coverage.push_back(AlphaAt(*line, ink.x + x, ink.y + y));
    }
    return shape;
}

} // namespace lf
