/*
 * Fires one fan in the first unpaused frame that has a bulletManager, then clears isStart and
 * isLoop.
 */
#include "patterns/stages/SeAttack4SShootDown.h"

namespace lf {

void SeAttack4SShootDown::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SeAttack4SShootDown::ProcessPattern()
{
    // Skips the loop but leaves isLoop alone, so about nine starts in a hundred pass without a
    // shot.
    if (!IsHardOrExtreme() && Random::Below(0, 100) > 90)
        isStart = false;
    while (isStart) {
        co_await NextFrame();
        if (isPause || !bulletManager)
            continue;
        // Seven swords from 180 to 360 span the whole lower half; three cover 240, 270 and 300.
        if (IsExtreme())
            FireFan(7, 30, {.pic = kSword, .dir = 180, .speed = 8});
        else
            FireFan(3, 30, {.pic = kSword, .dir = 240, .speed = 9});
        isStart = isLoop = false;
    }
}

} // namespace lf
