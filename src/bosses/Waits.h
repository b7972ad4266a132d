#pragma once

// Waits for the scripted scenes of the boss fights. Each takes at least one frame.

#include "core/Pausable.h"

namespace lf {

// Counts only the frames in which `owner`, the waiting component, is not paused.
inline Routine UnpausedFrames(const Pausable* owner, int frames)
{
    while (frames > 0) {
        co_await NextFrame();
        if (!owner->isPause)
            --frames;
    }
}

// The clock runs on through a pause; a wait that fell due meanwhile ends with it.
inline Routine SecondsThenUnpaused(const Pausable* owner, float seconds)
{
    co_await Seconds(seconds);
    while (owner->isPause)
        co_await NextFrame();
}

template <class Condition>
Routine Until(Condition holds)
{
    do
        co_await NextFrame();
    while (!holds());
}

} // namespace lf
