/*
 * Sets text into positioned glyphs and shortens text to a width. LayOutText measures each
 * character into a cell, splits the cells at line feeds, wraps each paragraph and then places the
 * lines from the top down, with y pointing up. Lines are spans into the vector of cells, which
 * therefore has to outlive them. CutToWidth works apart from this, on plain text in the style's
 * own face.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <span>

namespace lf {
namespace {

// As fractions of the size.
constexpr float kLineHeight = 1.3f;
constexpr float kMiddleAboveBaseline = 0.38f;
constexpr float kWrapSlack = 1e-3f; // lets a line that fits exactly survive rounding

// Closing marks and small kana belong to the character before them, so no line may start with one.
constexpr std::u32string_view kNeverFirst = U"!),.:;?]}…’”、。々〉》」』】〕〜・ー！），．：；？～"
                                            U"ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（";

// A character with its width at the style's size. Its pen is set only in the copy that LayOutText
// makes.
struct Cell {
    TextLayout::Glyph glyph;
    float advance;
};
using Cells = std::span<const Cell>;

// Korean is not among these scripts: it has spaces.
bool IsWrittenWithoutSpaces(char32_t code)
{
    return (code >= 0x2e80 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
           (code >= 0xff00 && code <= 0xff9f);
}

bool MayBreakBetween(char32_t before, char32_t after)
{
    // Tested first, so a space allows a break whatever follows. Otherwise 日本 may be split, but
    // neither 本。 nor two Latin letters.
    if (before == ' ')
        return true;
    if (kNeverLast.find(before) != kNeverLast.npos || kNeverFirst.find(after) != kNeverFirst.npos)
        return false;
    return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

Typeface BoldOf(Typeface face)
{
    return face == Typeface::Sans || face == Typeface::SansBold ? Typeface::SansBold : Typeface::SerifBold;
}

std::vector<Cell> Measure(std::string_view text, const TextStyle& style)
{
    std::vector<Cell> cells;
    for (const auto& [code, isBold, color] : ParseText(text, style.isRich)) {
        const Typeface face = isBold ? BoldOf(style.face) : style.face;
        cells.push_back(
            {{.code = code, .face = face, .color = color}, Font::Get(face).Advance(code) * style.size});
    }
    return cells;
}

// How many cells of a paragraph go on its first line. Spaces may hang over the end.
std::size_t FirstLineLength(Cells paragraph, const TextStyle& style)
{
    if (style.wrapWidth <= 0)
        return paragraph.size();

    // With a wrap width of 3 and advances of 1, "ab cdef" overflows at "c" and breaks after the
    // space. The rest, "cdef", overflows at "f" with no break found, so it is cut into "cde" and
    // "f".
    float width = 0;
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char32_t code = paragraph[i].glyph.code;
        width += paragraph[i].advance;
        // A space adds to the width but cannot overflow the line. The first cell is passed over
        // too, so a line takes at least one cell and Wrap gets to its end.
        if (i == 0 || code == ' ')
            continue;
        // Noted before the width is checked, so that the character that overflows can itself start
        // the next line.
        if (MayBreakBetween(paragraph[i - 1].glyph.code, code))
            lastBreak = i;
        if (width > style.wrapWidth + kWrapSlack * style.size)
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

void Wrap(Cells paragraph, const TextStyle& style, std::vector<Cells>& lines)
{
    // Runs once even for an empty paragraph, which gives an empty line.
    do {
        Cells line = paragraph.first(FirstLineLength(paragraph, style));
        paragraph = paragraph.subspan(line.size());
        // Spaces are trimmed only where the paragraph goes on; those at its very end still count
        // in the width.
        while (!paragraph.empty() && !line.empty() && line.back().glyph.code == ' ')
            line = line.first(line.size() - 1);
        lines.push_back(line);
    } while (!paragraph.empty());
}

std::vector<Cells> BreakIntoLines(Cells cells, const TextStyle& style)
{
    std::vector<Cells> lines;
    // A line feed at the end leaves an empty last paragraph, so "a\\n" makes two lines. There is
    // at least one line in any case, which the height in LayOutText relies on.
    for (auto start = cells.begin();;) {
        const auto end =
            std::find_if(start, cells.end(), [](const Cell& cell) { return cell.glyph.code == '\n'; });
        Wrap({start, end}, style, lines);
        if (end == cells.end())
            return lines;
        start = end + 1;
    }
}

float WidthOf(Cells line)
{
    float width = 0;
    for (const Cell& cell : line)
        width += cell.advance;
    return width;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style)
{
    const std::vector<Cell> cells = Measure(text, style);
    const std::vector<Cells> lines = BreakIntoLines(cells, style);

    const Vec2 anchor = AnchorOf(style);
    const float lineHeight = kLineHeight * style.size;
    const float pitch = lineHeight * style.lineSpacing;
    // Line spacing acts only between lines: at size 1 and spacing 2, two lines are 1.3 + 2.6 = 3.9
    // high.
    const float height = lineHeight + pitch * float(lines.size() - 1);

    TextLayout layout;
    float widest = 0;
    // From the top of the block down to the middle of the first line, then to its baseline. One
    // centred line of size 1 gives 0.65 - 0.65 - 0.38 = -0.38.
    float baseline = height * (1 - anchor.y) - lineHeight / 2 - kMiddleAboveBaseline * style.size;
    for (const Cells line : lines) {
        const float width = WidthOf(line);
        widest = std::max(widest, width);
        // Each line is aligned by its own width, the bounds by the widest.
        Vec2 pen(-width * anchor.x, baseline);
        for (const auto& [glyph, advance] : line) {
            if (glyph.code != ' ')
                layout.glyphs.emplace_back(glyph).pen = pen;
            pen.x += advance;
        }
        baseline -= pitch;
    }
    layout.bounds = {-widest * anchor.x, -height * anchor.y, widest, height};
    return layout;
}

Vec2 AnchorOf(const TextStyle& style)
{
    return {style.align == Align::Left     ? 0
            : style.align == Align::Centre ? 0.5f
                                           : 1,
            style.verticalAlign == VerticalAlign::Bottom   ? 0
            : style.verticalAlign == VerticalAlign::Middle ? 0.5f
                                                           : 1};
}

std::string CutToWidth(std::string_view text, const TextStyle& style, float width, bool keepEnd)
{
    struct Character {
        std::size_t start;
        float advance;
    };
    Font& font = Font::Get(style.face);
    std::vector<Character> characters;
    float total = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Byte offsets of whole characters, so that a cut does not split a UTF-8 sequence.
        const std::size_t start = text.size() - rest.size();
        const float advance = font.Advance(Utf8::TakeFirst(rest)) * style.size;
        characters.push_back({start, advance});
        total += advance;
    }
    if (total <= width + kWrapSlack * style.size)
        return std::string(text);

    constexpr std::string_view kEllipsis = "\u2026";
    // With advances of 1, "abcdef" cut to 4 leaves room for 3: "abc…", or "…def" with keepEnd. If
    // the ellipsis alone is too wide, the room is negative and only the ellipsis comes back.
    float room = width - font.Advance(U'\u2026') * style.size;
    std::size_t kept = 0;
    for (; kept < characters.size(); ++kept) {
        const Character& next = characters[keepEnd ? characters.size() - 1 - kept : kept];
        if (next.advance > room)
            break;
        room -= next.advance;
    }
    if (keepEnd) {
        // With nothing kept, the index would lie past the last character.
        const std::size_t start = kept == 0 ? text.size() : characters[characters.size() - kept].start;
        return std::string(kEllipsis).append(text.substr(start));
    }
    const std::size_t end = kept == characters.size() ? text.size() : characters[kept].start;
    return std::string(text.substr(0, end)).append(kEllipsis);
}

} // namespace lf
