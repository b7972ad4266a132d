/*
 * Checks how text is broken into lines, placed and styled, and how font shapes are drawn. Layouts
 * are compared glyph by glyph, through pen positions, faces and colours, and shapes by their
 * measurements.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Font.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

// What was laid out, with a bar between lines and, as always, no spaces.
std::u32string Lines(std::string_view text, const TextStyle& style)
{
    const TextLayout layout = LayOutText(text, style);
    std::u32string lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A change of height between neighbours is the only sign of a new line, so empty lines do
        // not show.
        if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y)
            lines += '|';
        lines += layout.glyphs[i].code;
    }
    return lines;
}

TEST(TextLayout, BreaksLinesAsEachLanguageDoes)
{
    // The width holds four full-width characters or seven digits. A full stop may not begin a line
    // and an opening bracket may not end one, so each takes a neighbour along. Korean breaks at
    // the space, not inside the word.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"one two three", U"onetwo|three"}, {"a\r\nb", U"a|b"},
        {"0123456789", U"0123456|789"},     {"一二三四五六", U"一二三四|五六"},
        {"一二三四。五", U"一二三|四。五"}, {"一二三「四」", U"一二三|「四」"},
        {"가나 다라마", U"가나|다라마"},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(Lines(text, {.size = 0.3f, .wrapWidth = 1.2f}), lines) << text;
}

TEST(TextLayout, StandsAgainstItsOriginAsAligned)
{
    const TextLayout corner = LayOutText(
        "一二\n三",
        {.size = 10, .align = Align::Right, .verticalAlign = VerticalAlign::Top, .lineSpacing = 2});
    // The origin is the top right corner. A line is 13 high and the next one starts 2 times 13
    // below, so the height is 13 + 26 = 39.
    EXPECT_EQ(corner.bounds, (Rect{-20, -39, 20, 39}));
    EXPECT_FLOAT_EQ(corner.glyphs[2].pen.x, -10);
    EXPECT_FLOAT_EQ(corner.glyphs[0].pen.y - corner.glyphs[2].pen.y, 26);

    EXPECT_EQ(LayOutText("一二", {.size = 10}).bounds, Rect::Centred({20, 13}));
    EXPECT_EQ(LayOutText("", {.size = 10}).bounds.height, 13);
}

TEST(TextLayout, ObeysKnownTagsAndShowsEverythingElse)
{
    const auto glyphs = LayOutText("<color=#ff0000>a<b>b</b></color>c", {}).glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(glyphs[1].face, Typeface::SansBold);
    EXPECT_EQ(glyphs[2].face, Typeface::Sans);
    EXPECT_FALSE(glyphs[2].color);

    // An unknown tag, a closing tag without an opening one, bad digits and a lone bracket all stay
    // visible.
    EXPECT_EQ(Lines("<x></color><color=#gggggg><", {}), U"<x></color><color=#gggggg><");
    EXPECT_EQ(Lines("<b>", {.isRich = false}), U"<b>");
    EXPECT_EQ(Lines("\xff!\xe4\xb8", {}), U"\ufffd!\ufffd");
}

TEST(Font, ShapesStandOnTheBaselineInsideTheirOutline)
{
    Font& font = Font::Get(Typeface::Serif);
    const Font::Shape capital = font.Rasterise('H', 100, 0);
    // The top is measured up from the baseline, so top less height is the lower edge.
    EXPECT_NEAR(capital.top - capital.height, 0, 1);

    for (const char32_t character : {U'H', U'j', U'灯'}) {
        const Font::Shape fill = font.Rasterise(character, 100, 0);
        const Font::Shape outline = font.Rasterise(character, 100, 6);
        EXPECT_NEAR(outline.left, fill.left - 6, 1);
        EXPECT_NEAR(outline.top, fill.top + 6, 1);
        EXPECT_NEAR(outline.width, fill.width + 12, 1);
    }
}

TEST(Font, ShapesFollowTheRegion)
{
    // The font is fetched anew on each call, after the region has been set.
    const auto bone = [] { return Font::Get(Typeface::Sans).Rasterise(U'骨', 32, 0).coverage; };
    SetTextRegion(TextRegion::China);
    const auto chinese = bone();
    SetTextRegion(TextRegion::Japan);
    EXPECT_NE(bone(), chinese);
}

} // namespace
} // namespace lf
