#pragma once

#include <string>
#include <string_view>

namespace lf::Utf8 {

// Removes the first character of `text`, which is not empty. A malformed one reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);

// Does nothing to an empty text.
void RemoveLast(std::string& text);

} // namespace lf::Utf8
