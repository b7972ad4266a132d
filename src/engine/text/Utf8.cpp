/*
 * Reads UTF-8 from the front of a text and removes whole characters from its end. TakeFirst needs
 * a text that is not empty.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace lf::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCharacter = 0x10ffff;

bool IsContinuation(char byte)
{
    return (byte & 0xc0) == 0x80;
}

} // namespace

char32_t TakeFirst(std::string_view& text)
{
    const unsigned char lead = text.front();
    text.remove_prefix(1);
    // The leading ones give the length: 0xe3 is 11100011, so three bytes.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in the text and is read next.
        if (text.empty() || !IsContinuation(text.front()))
            return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

void RemoveLast(std::string& text)
{
    // Continuation bytes go first, then the lead byte.
    while (text.size() > 1 && IsContinuation(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

} // namespace lf::Utf8
