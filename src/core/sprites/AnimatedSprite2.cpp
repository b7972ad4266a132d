/*
 * Ticks the sheet on every nth update once started, counting updates in `nowFps`.
 */
#include "core/sprites/AnimatedSprite2.h"

#include <algorithm>

namespace lf {

void AnimatedSprite2::StartAni()
{
    isStart = true;
    SetInit();
}

void AnimatedSprite2::Update()
{
    constexpr int kFrameRate = 60;

    SpriteSheet::Update();
    if (!isStart)
        return;
    // Whole division: an `fps` of 24 gives 60 / 24 = 2, a tick every second update.
    const int framesPerTick = kFrameRate / std::clamp(fps, 1, kFrameRate);
    if (nowFps % framesPerTick != 0 || Tick())
        ++nowFps;
}

} // namespace lf
