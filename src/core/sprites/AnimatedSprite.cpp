/*
 * Drives the sheet from a routine that waits out the start delay, then ticks every 1 / `fps`
 * seconds until a tick reports the end of a single play.
 */
#include "core/sprites/AnimatedSprite.h"

#include "engine/base/Random.h"

namespace lf {

void AnimatedSprite::Start()
{
    SpriteSheet::Start();
    if (isRandFrame)
        fps = static_cast<float>(Random::Below(fpsMin, fpsMax));
    if (awakestart)
        StartRoutine(Animate());
}

void AnimatedSprite::StartAni()
{
    SetInit();
    StartRoutine(Animate());
}

Routine AnimatedSprite::Animate()
{
    co_await Seconds(startDelay);
    do {
        co_await Seconds(1 / fps);
    } while (Tick());
}

} // namespace lf
