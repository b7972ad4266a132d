#pragma once

#include "engine/graphics/Picture.h"
#include "engine/text/Font.h"

#include <compare>
#include <deque>
#include <map>

namespace lf {

// Characters as white pictures, rasterised at first use into textures that fill row by row.
class GlyphAtlas {
public:
    struct Key {
        Font* font;
        char32_t character;
        int size;    // in texels
        int outline; // likewise

        auto operator<=>(const Key&) const = default;
    };

    static GlyphAtlas& Shared();

    // The size to ask for when text is `pixels` large on the display. There are only a few, so that
    // text that grows or a window that is resized does not fill page after page.
    static int SizeFor(float pixels);

    // Its bounds are measured from the pen, at size 1.
    const Picture& Find(const Key& key);

private:
    Picture Add(const Key& key);
    // The top left corner of a free area on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<Key, Picture> m_pictures;
    std::deque<Texture> m_pages;
    glm::ivec2 m_cursor{0};
    int m_rowHeight = 0;
};

} // namespace lf
