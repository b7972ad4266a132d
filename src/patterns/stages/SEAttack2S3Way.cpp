#include "patterns/stages/SEAttack2S3Way.h"

namespace lf {

void SEAttack2S3Way::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack2S3Way::ProcessPattern()
{
    const int maxBulletCount = ByDifficulty({.easy = 3, .normal = 5, .hard = 8, .extreme = 10});
    const int maxBulletCount2 = ByDifficulty({.easy = 5, .normal = 8, .hard = 12, .extreme = 18});
    const int randRange = ByDifficulty({.easy = 2, .normal = 2, .hard = 5, .extreme = 10});
    while (isStart) {
        co_await NextFrame();
        // Skips the frame count as well, so a pause uses up none of the pattern's frames.
        if (isPause)
            continue;
        if (m_bulletCount < maxBulletCount) {
            if (Every(10))
                FireArrows();
        } else if (Every(3)) {
            FireRain(randRange);
        }
        // The test is strict, so the rain goes one pair past the limit: on easy, where it is 5,
        // the sixth pair ends the run.
        if (m_bulletCount2 > maxBulletCount2) {
            isStart = false;
            m_nowFrame = m_bulletCount = m_bulletCount2 = 0;
        }
        ++m_nowFrame;
    }
}

// Below hard the middle is left open: standing still is safe.
void SEAttack2S3Way::FireArrows()
{
    for (const int dir : {25, 0, -25}) {
        if (dir != 0 || IsHardOrExtreme())
            Fire({.pic = kArrow, .aimed = true, .dir = dir, .speed = 12, .size = 1});
    }
    ++m_bulletCount;
}

void SEAttack2S3Way::FireRain(int randRange)
{
    for (const float side : {0.4f, -0.4f}) {
        const int dir = 270 + Random::Below(-randRange, randRange);
        FireFrom(Position(side, 0), {.pic = kRed, .dir = dir, .speed = 10, .size = 1.4f});
    }
    ++m_bulletCount2;
}

} // namespace lf
