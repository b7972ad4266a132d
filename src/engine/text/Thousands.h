#pragma once

#include <string>

namespace lf {

// "1234567" as "1,234,567": a comma before every third digit, counted from the right. Every number that
// the game writes for a player to read is grouped so.
std::string WithThousandsSeparators(std::string digits);

} // namespace lf
