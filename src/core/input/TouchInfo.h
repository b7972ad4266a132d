#pragma once

#include "engine/base/Math.h"

namespace lf {

// A finger that is being followed.
struct TouchInfo {
    TouchInfo(Vec2 pos, int touchId) : posPreviousFrame(pos), id(touchId) {}

    Vec2 posPreviousFrame; // the screen point at which its last step was taken
    int id;
    Vec2 accumDelta;
};

} // namespace lf
