#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace lf {

struct StyledCharacter {
    char32_t code = 0;
    bool isBold = false;
    std::optional<Color> color;
};

// Decodes UTF-8 and, if it `isRich`, the tags <b> and <color=#rrggbb>. Anything else in angle
// brackets is ordinary text.
std::vector<StyledCharacter> ParseText(std::string_view text, bool isRich);

} // namespace lf
