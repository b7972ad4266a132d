/*
 * Turns decimal text into a 64-bit score, with 0 standing in when the parse gives no value.
 */
#include "core/prefs/ScoreText.h"

#include "engine/data/Numbers.h"

namespace lf {

std::uint64_t ParseScore(std::string_view text)
{
    return ParseNumber<std::uint64_t>(text).value_or(0);
}

} // namespace lf
