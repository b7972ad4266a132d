#pragma once

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

namespace lf {

// Hands `onTap` the place in the world, as `camera` sees it, of each tap that ended this frame.
template <class OnTap>
void ForEachTapInWorld(const Camera& camera, OnTap&& onTap)
{
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended || touch.tapCount < 1)
            continue;
        const Vec3 point = camera.ScreenToWorldPoint(touch.position);
        onTap(Vec2{point.x, point.y});
    }
}

} // namespace lf
