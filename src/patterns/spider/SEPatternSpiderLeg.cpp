/*
 * Runs two independent attacks off one frame count: legs on a beat set by the difficulty, and a
 * burst machine stepped every three frames. StartPattern leaves m_nowFrame alone because
 * StopPattern rewinds it. The burst counters survive both, so a burst cut short is resumed by the
 * next run.
 */
#include "patterns/spider/SEPatternSpiderLeg.h"

namespace lf {

void SEPatternSpiderLeg::StartPattern()
{
    isStart = true;
    StartRoutine(ProcessPattern());
}

void SEPatternSpiderLeg::StopPattern()
{
    SEPatternBase::StopPattern();
    m_nowFrame = 0;
}

Routine SEPatternSpiderLeg::ProcessPattern()
{
    const int shootFrame = ByDifficulty({.easy = 20, .normal = 12, .hard = 12, .extreme = 5});
    const int maxBulletCount = ByDifficulty({.easy = 8, .normal = 12, .hard = 20, .extreme = 30});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootFrame))
            FireLegs();
        if (Every(3))
            StepBurst(maxBulletCount);
        ++m_nowFrame;
    }
}

void SEPatternSpiderLeg::FireLegs()
{
    const Vec2 left = Position(-1, -1);
    FireLeg(left, 160, 30, 100);
    // Knees bend by about 60 degrees, so a thigh at 200 gets a shin near 260. The random part is
    // drawn for each leg.
    for (const int dir : {180, 200, 220})
        FireLeg(left, dir, 40, dir + 60 + Random::Between(-5, 4));

    const Vec2 right = Position(1, -1);
    FireLeg(right, 20, 30, 80);
    // The mirror image of the left side: 200 becomes -20 and its shin -80. The signs are flipped,
    // the random part included, so that it spreads the mirrored way.
    for (const int dir : {0, -20, -40})
        FireLeg(right, dir, 40, dir - 60 - Random::Between(-5, 4));
}

void SEPatternSpiderLeg::FireLeg(Vec2 hip, int thighDir, int frames, int shinDir)
{
    FireFrom(hip, {{.pic = kSword, .dir = thighDir, .speed = bulletSpeed, .frames = frames, .size = 0.8f},
                   {.pic = kSword, .dir = shinDir, .speed = bulletSpeed}});
}

void SEPatternSpiderLeg::StepBurst(int maxBulletCount)
{
    if (shootCount < maxBulletCount) {
        Fire({{.pic = kRed, .aimed = true, .speed = 13, .frames = 10},
              {.pic = kRed, .aimed = true, .speed = 0, .frames = 20},
              {.pic = kRed, .aimed = true, .speed = 13}});
        ++shootCount;
    } else if (m_shootWaitFrame < 30) {
        // This counts calls, not frames. After the last shot come 30 waiting calls and one that
        // only resets, so on easy 8 shots and 31 silent calls make a cycle of 39.
        ++m_shootWaitFrame;
    } else {
        m_shootWaitFrame = shootCount = 0;
    }
}

} // namespace lf
