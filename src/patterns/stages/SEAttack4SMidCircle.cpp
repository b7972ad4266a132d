/*
 * Drives two beats from one loop: pairs of two-leg red shots and, above easy, rings of green fans.
 * The loop has no end of its own and runs until isStart is cleared from outside.
 */
#include "patterns/stages/SEAttack4SMidCircle.h"

namespace lf {

void SEAttack4SMidCircle::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack4SMidCircle::ProcessPattern()
{
    const int circleBulletCount = ByDifficulty({.easy = 0, .normal = 4, .hard = 12, .extreme = 16});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5))
            FireCurtains();
        if (!IsEasy() && Every(100)) {
            for (const int dir : Spokes(circleBulletCount, Random::Below(0, 30)))
                FireFan(3, 2, {.pic = kGreen, .dir = dir, .speed = 12, .size = 1.5f});
        }
        ++m_nowFrame;
    }
}

void SEAttack4SMidCircle::FireCurtains()
{
    // Drawn once for the pair. The two shots part for 30 frames, 30 degrees either side of 270,
    // and then share one heading, so the curtains fall parallel.
    const int sway = IsExtreme() ? Random::Below(-5, 5) : Random::Below(-2, 2);
    for (const int dir : {240, 300}) {
        Fire({{.pic = kRed, .dir = dir, .speed = 12, .frames = 30, .size = 0.8f},
              {.pic = kRed, .dir = 270 + sway, .speed = 12, .size = 0.8f}});
    }
}

} // namespace lf
