#pragma once

namespace lf {

// Headings are `SerifBold`, running text is `Sans`.
enum class Typeface { Sans, SansBold, Serif, SerifBold };

// Where text stands against its origin: `Left` starts there, `Top` hangs from it.
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How text is set. Lengths are in the local units of whatever shows it.
struct TextStyle {
    float size = 0.32f; // the height and width of a Chinese character
    Typeface face = Typeface::Sans;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float wrapWidth = 0;   // with 0, lines break only at line feeds
    float lineSpacing = 1; // a factor on the usual distance between lines
    // Whether <b>...</b> and <color=#rrggbb>...</color> are tags. Switch it off for what players type.
    bool isRich = true;

    bool operator==(const TextStyle&) const = default;
};

// Many Chinese characters are shaped differently from country to country.
enum class TextRegion { Japan, Korea, China };

// Applies to all text from now on; the game calls it when its language changes. It starts as `Japan`.
void SetTextRegion(TextRegion region);

} // namespace lf
