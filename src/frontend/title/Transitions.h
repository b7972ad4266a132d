#pragma once

// The few words in which the title's screens describe their comings and goings.

#include "core/tween/DirectionObject.h"

#include <initializer_list>

namespace lf {

using Fader = Ref<DirectionObject>;

// Waits for the first frame that lies beyond `seconds`.
inline Wait LongerThan(float seconds)
{
    return Seconds(seconds + 0.0001f);
}

// Speeds are alpha per frame.
inline void FadeIn(std::initializer_list<Fader> sprites, float speed, float maxAlpha = 1)
{
    for (const Fader& sprite : sprites)
        sprite->StartAlpha(true, speed, false, maxAlpha);
}

inline void FadeOut(std::initializer_list<Fader> sprites, float speed)
{
    for (const Fader& sprite : sprites)
        sprite->StartAlpha(false, speed);
}

// Fades a sprite up to full, or down to `dimAlpha`, where unlike a faded-out one it stays in sight.
void Tint(DirectionObject& sprite, bool isLit, float speed, float dimAlpha);

// One step along a list of `count` entries that closes on itself.
constexpr int StepAround(int index, int step, int count)
{
    const int next = index + step;
    return next < 0 ? count - 1 : next >= count ? 0 : next;
}

} // namespace lf
