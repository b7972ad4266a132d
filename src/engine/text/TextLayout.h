#pragma once

#include "engine/base/Math.h"
#include "engine/text/TextStyle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lf {

// A text broken into lines and set against its origin. It needs no display.
struct TextLayout {
    struct Glyph {
        char32_t code;
        Typeface face;
        Vec2 pen;                   // on the baseline
        std::optional<Color> color; // from a tag
    };

    std::vector<Glyph> glyphs; // without the spaces
    Rect bounds;               // an empty text is one line high
};

// Lines break at spaces and between Chinese or Japanese characters, keeping punctuation with its word.
// A word that is longer than a line breaks anywhere.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

// A one-line plain text that is wider than `width` loses characters at its end, or at its start with
// `keepEnd`, and an ellipsis takes their place; one that fits comes back whole.
std::string CutToWidth(std::string_view text, const TextStyle& style, float width, bool keepEnd = false);

// Where the origin lies in the bounds of a text, as fractions of their width and height.
Vec2 AnchorOf(const TextStyle& style);

} // namespace lf
