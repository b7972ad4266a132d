/*
 * Works in two phases told apart by the frame count: a turning spiral for the first 250 frames,
 * then salvos of bursts until the run is stopped. The spiral gains two arms at each step, while
 * the bursts have a counter of their own that is cleared for every salvo.
 */
#include "patterns/tiger/SEPatternTigerAwakeCircle.h"

namespace lf {

void SEPatternTigerAwakeCircle::StartPattern()
{
    isStart = true;
    m_nowFrame = m_addDir = m_bulletCount = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternTigerAwakeCircle::ProcessPattern()
{
    const int nextStepFrame = ByDifficulty({.easy = 60, .normal = 60, .hard = 60, .extreme = 30});
    const int bulletSpeed = ByDifficulty({.easy = 10, .normal = 12, .hard = 15, .extreme = 18});
    // Set anew for each run, or the next would begin with the arms the last one had grown.
    m_bulletCount3 = ByDifficulty({.easy = 1, .normal = 2, .hard = 3, .extreme = 4});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_nowFrame < 250) {
            if (Every(8))
                FireSpiral(bulletSpeed);
            // Leaving out frame 0 keeps the first arms from growing at once. On normal there are 2
            // arms at first and 10 after frame 240.
            if (m_nowFrame > 0 && Every(nextStepFrame))
                m_bulletCount3 += 2;
        } else {
            ProcessLastAttack();
        }
        ++m_nowFrame;
    }
}

// Every sword has a twin, which only extreme shakes loose.
void SEPatternTigerAwakeCircle::FireSpiral(int bulletSpeed)
{
    for (const int dir : Spokes(m_bulletCount3, m_addDir)) {
        Fire({.pic = kSword, .dir = dir, .speed = bulletSpeed, .size = 1.2f});
        const int addRandDir = IsExtreme() ? Random::Between(-3, 2) : 0;
        Fire({.pic = kSword, .dir = dir + addRandDir, .speed = bulletSpeed, .size = 1.2f});
    }
    m_addDir += 10;
}

// Five bursts, then two beats of rest.
void SEPatternTigerAwakeCircle::ProcessLastAttack()
{
    // The clearing comes before the check below, so the beat that clears the count also fires. The
    // first salvo bursts on frames 252 to 264 and the next begins on 273.
    if (Every(21))
        m_bulletCount = 0;
    if (!Every(3) || m_bulletCount >= 5)
        return;
    const int count = ByDifficulty({.easy = 10, .normal = 10, .hard = 15, .extreme = 18});
    const int speed = ByDifficulty({.easy = 11, .normal = 12, .hard = 15, .extreme = 18});
    for (const int dir : Spokes(count)) {
        const int jitter = IsHardOrExtreme() ? Random::Between(-5, 4) : 0;
        Fire({.pic = kSword, .dir = dir + jitter, .speed = speed, .size = 1.2f});
    }
    // Goes without the jitter of the slower ring.
    FireRing(count, {.pic = kSword, .dir = 10, .speed = speed + 5, .size = 1.2f});
    ++m_bulletCount;
}

} // namespace lf
