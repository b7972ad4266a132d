/*
 * Repeats a cycle of about 180 frames: a burst of aimed volleys up to the limit, then a rest. On
 * extreme, purple rings go out on the same frame count.
 */
#include "patterns/stages/SEattack5S4Way.h"

namespace lf {

void SEattack5S4Way::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEattack5S4Way::ProcessPattern()
{
    const int maxBulletCount = ByDifficulty({.easy = 5, .normal = 6, .hard = 7, .extreme = 12});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_bulletCount < maxBulletCount && Every(10)) {
            // The ways are -45, -15, 15 and 45, so even with 5 degrees of jitter a sword leaves
            // about 10 degrees or more off the aim.
            for (const int way : Fan(4, 30, -45))
                FirePair(way);
            ++m_bulletCount;
        }
        if (IsExtreme() && Every(80))
            FireRing(36, {.pic = kPurple, .speed = 9});
        // Clearing the volley count is what allows the next burst.
        if (++m_nowFrame > 180)
            m_bulletCount = m_nowFrame = 0;
    }
}

void SEattack5S4Way::FirePair(int way)
{
    for (int i = 0; i < 2; ++i) {
        const int dir = way + Random::Below(-5, 5);
        const int speed = Random::Below(10, 14);
        Fire({.pic = kSword, .aimed = true, .dir = dir, .speed = speed, .size = 1});
    }
}

} // namespace lf
