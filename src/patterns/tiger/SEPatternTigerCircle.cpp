/*
 * Runs two attacks on one frame count: groups of sword rings every 300 frames, and an arrow fan
 * every 7 whose direction SwingFan shifts after each shot.
 */
#include "patterns/tiger/SEPatternTigerCircle.h"

namespace lf {

void SEPatternTigerCircle::StartPattern()
{
    isStart = true;
    m_nowFrame = m_addDir = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternTigerCircle::ProcessPattern()
{
    const int patternCount = ByDifficulty({.easy = 2, .normal = 2, .hard = 4, .extreme = 8});
    const int circleBulletCount = ByDifficulty({.easy = 4, .normal = 5, .hard = 6, .extreme = 8});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(300)) {
            for (int i = 0; i < patternCount; ++i)
                FireSwordRing();
        }
        if (Every(7)) {
            // Dividing by the count keeps the fan about equally wide: 4 arrows span 150 degrees
            // and 8 span 175.
            FireFan(circleBulletCount, 200 / circleBulletCount,
                    {.pic = kArrow, .dir = 180 + m_addDir, .speed = 15, .size = 1.1f});
            SwingFan();
        }
        ++m_nowFrame;
    }
}

void SEPatternTigerCircle::FireSwordRing()
{
    // Drawn once for the ring, so its swords drift together, while the last segment draws for each
    // sword and scatters them. Values past 359 go on round the circle: 549 is the same as 189.
    const int drift = IsExtreme() ? Random::Between(330, 569) : Random::Between(350, 549);
    for (const int dir : Spokes(30)) {
        Fire({{.pic = kSword, .dir = dir, .speed = 10, .frames = 20},
              {.pic = kSword, .dir = dir, .speed = 0, .frames = 20},
              {.pic = kSword, .dir = drift, .speed = 7, .frames = 60},
              {.pic = kSword, .dir = dir, .speed = 0, .frames = 20},
              {.pic = kSword, .dir = Random::Between(0, 359), .speed = 7}});
    }
}

void SEPatternTigerCircle::SwingFan()
{
    // From a count of 0 the swing climbs to 46, falls to -18 and jumps back to 0. The increment
    // below follows the reset too, so the next swing starts at 1 and peaks at 44.
    if (m_bulletCount <= 22)
        m_addDir += 2;
    else if (m_bulletCount <= 54)
        m_addDir -= 2;
    else
        m_addDir = m_bulletCount = 0;
    ++m_bulletCount;
}

} // namespace lf
