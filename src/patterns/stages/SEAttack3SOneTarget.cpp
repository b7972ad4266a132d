/*
 * Fires single aimed shots from a coroutine until their count passes a limit, then clears isLoop
 * along with isStart.
 */
#include "patterns/stages/SEAttack3SOneTarget.h"

namespace lf {

void SEAttack3SOneTarget::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack3SOneTarget::ProcessPattern()
{
    const int maxBulletCount = ByDifficulty({.easy = 3, .normal = 4, .hard = 8, .extreme = 20});
    const float bulletSize = IsExtreme() ? 1.2f : 0;
    // Drawn once, before the loop, so the shots of a run share one speed.
    const int speed = IsExtreme() ? Random::Below(6, 8) : 6;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (bulletManager && Every(5)) {
            Fire({.pic = kRed,
                  .aimed = true,
                  .dir = Random::Below(-10, 10),
                  .speed = speed,
                  .size = bulletSize});
            ++m_bulletCount;
        }
        // The limit has to be passed, not just reached: on easy, where it is 3, the string has
        // four shots.
        if (m_bulletCount > maxBulletCount)
            isStart = isLoop = false;
        ++m_nowFrame;
    }
}

} // namespace lf
