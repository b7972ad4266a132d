/*
 * Waits a while, then fires green fans every 10 frames and adds claws of big bullets to the first
 * three fans of each hundred frames.
 */
#include "patterns/tiger/SEPatternTigerLine2.h"

namespace lf {

void SEPatternTigerLine2::StartPattern()
{
    isStart = true;
    m_nowFrame = m_waitTime = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternTigerLine2::ProcessPattern()
{
    const int bigBulletCount = ByDifficulty({.easy = 2, .normal = 2, .hard = 3, .extreme = 5});
    const int smallBulletCount = ByDifficulty({.easy = 4, .normal = 7, .hard = 10, .extreme = 15});
    const int speed = IsExtreme() ? Random::Between(8, 10) : 7;
    while (isStart) {
        co_await NextFrame();
        // The pause is tested first, so the wait does not run down during it. The 61 frames of
        // waiting leave m_nowFrame at 0, and the attack opens with a fan and claws together.
        if (isPause || m_waitTime++ <= 60)
            continue;
        if (Every(10)) {
            // The step shrinks as the count grows, so the width stays much the same. On normal it
            // is -30, which runs from 10 to -170, just like the claws.
            for (const int dir : Fan(smallBulletCount, -210 / smallBulletCount, 10))
                Fire({.pic = kGreen, .dir = dir + Random::Between(-5, 4), .speed = speed});
        }
        if (Every(100))
            m_bulletCount = 0;
        if (Every(10) && m_bulletCount < 3)
            FireClaws(bigBulletCount);
        ++m_nowFrame;
    }
}

void SEPatternTigerLine2::FireClaws(int bigBulletCount)
{
    for (const int claw : Fan(7, -30, 10)) {
        for (const int dir : Fan(bigBulletCount, 3, claw))
            Fire({.pic = kBlue, .dir = dir + Random::Between(-1, 0), .speed = 20, .size = 3.5f});
    }
    ++m_bulletCount;
}

} // namespace lf
