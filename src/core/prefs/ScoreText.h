#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lf {

// The one reader of scores and soul totals kept as decimal text. Empty, malformed, negative or
// oversized text reads as 0.
std::uint64_t ParseScore(std::string_view text);

} // namespace lf
