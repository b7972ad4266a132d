/*
 * Groups digits by inserting commas from the right, so places further left stay valid.
 */
#include "engine/text/Thousands.h"

namespace lf {

std::string WithThousandsSeparators(std::string digits)
{
    for (auto place = std::ssize(digits) - 3; place > 0; place -= 3)
        digits.insert(digits.begin() + place, ',');
    return digits;
}

} // namespace lf
