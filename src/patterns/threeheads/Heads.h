#pragma once

#include "engine/base/Math.h"

namespace lf {

// The mouths of the three-headed boss's side heads, from its origin.
inline constexpr Vec2 kLeftHead{-1.1f, 1.2f};
inline constexpr Vec2 kRightHead{1.1f, 1.2f};

} // namespace lf
