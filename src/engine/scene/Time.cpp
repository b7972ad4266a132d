/*
 * Reads and sets the clock of the current world, so a world must exist before any of these calls.
 */
#include "engine/scene/Time.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace lf::Time {

float Delta()
{
    return World::Current().clock.delta;
}

double Now()
{
    return World::Current().clock.now;
}

std::int64_t Frame()
{
    return World::Current().clock.frame;
}

int TargetFrameRate()
{
    return World::Current().clock.targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond)
{
    // At least 1, because World::Step divides by the rate: 0 or -5 becomes 1.
    World::Current().clock.targetFrameRate = std::max(framesPerSecond, 1);
}

} // namespace lf::Time
