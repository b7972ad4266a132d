/*
 * Splits text into characters that carry their own style. ParseText tries a tag at each position
 * if the text is rich and otherwise decodes one character, which takes its style from the tags
 * open at that point.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <charconv>

namespace lf {
namespace {

// The tags that are open at a point of the text.
class OpenTags {
public:
    // Takes a tag off the front of `text`, if one is there.
    bool Take(std::string_view& text)
    {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // Text is consumed only if the tag is obeyed; otherwise the "<" goes on as an ordinary
        // character.
        if (end == text.npos || !Obey(text.substr(1, end - 1)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t code) const
    {
        return {code, m_isBold, m_colors.empty() ? std::nullopt : std::optional(m_colors.back())};
    }

private:
    bool Obey(std::string_view tag)
    {
        if (tag == "b" || tag == "/b") {
            // Bold does not nest: one </b> ends it, however many <b> came before. Colours do, and
            // </color> returns to the outer one.
            m_isBold = tag == "b";
            return true;
        }
        if (tag == "/color" && !m_colors.empty()) {
            m_colors.pop_back();
            return true;
        }

        constexpr std::string_view kOpening = "color=#";
        if (!tag.starts_with(kOpening) || tag.size() != kOpening.size() + 6)
            return false;
        unsigned rgb = 0;
        // Parsing has to reach the end, so "12zz34" is refused.
        if (std::from_chars(tag.begin() + kOpening.size(), tag.end(), rgb, 16).ptr != tag.end())
            return false;
        m_colors.push_back(Color::Hex(rgb));
        return true;
    }

    bool m_isBold = false;
    std::vector<Color> m_colors;
};

} // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool isRich)
{
    std::vector<StyledCharacter> characters;
    OpenTags tags;
    while (!text.empty()) {
        if (isRich && tags.Take(text))
            continue;
        const char32_t code = Utf8::TakeFirst(text);
        // Drops control characters such as tabs and carriage returns.
        if (code >= ' ' || code == '\n')
            characters.push_back(tags.Style(code));
    }
    return characters;
}

} // namespace lf
