#pragma once

#include "engine/base/Math.h"

namespace lf {

// A touch spends exactly one frame in `Began`, and one in `Ended` or `Cancelled`.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// One finger on the screen, in `Screen` pixels: the origin is at the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta; // since the last frame
    // 1, or more for quick taps on one spot; 0 once the finger is dragged away or cancelled.
    int tapCount = 1;

    // In its last frame.
    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

} // namespace lf
