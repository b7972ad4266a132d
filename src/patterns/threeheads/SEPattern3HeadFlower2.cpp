/*
 * Runs sword whips on a beat set by the difficulty and, through ProcessBullet, a whirl of arrows
 * followed by crossing ones. m_circleBulletCount is the clock for both arrow parts. They also
 * share m_addDir2, so the crossing arrows go on turning from where the whirl has brought it.
 */
#include "patterns/threeheads/SEPattern3HeadFlower2.h"

namespace lf {

void SEPattern3HeadFlower2::StartPattern()
{
    isStart = true;
    m_nowFrame = m_addDir2 = m_circleBulletCount = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPattern3HeadFlower2::ProcessPattern()
{
    const int attackFrame = ByDifficulty({.easy = 360, .normal = 240, .hard = 120, .extreme = 100});
    const int arrowBulletCount = ByDifficulty({.easy = 4, .normal = 6, .hard = 6, .extreme = 6});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(attackFrame))
            FireWhips(arrowBulletCount);
        ProcessBullet();
        ++m_nowFrame;
    }
}

void SEPattern3HeadFlower2::FireWhips(int arrowBulletCount)
{
    for (const int spoke : Spokes(12, Random::Between(0, 359))) {
        // Each sword lies 3 degrees further round and crawls 3 frames longer than the one before:
        // the fourth is 9 degrees on and crawls for 69 frames, so the whip darts off from one end
        // to the other.
        for (int i = 0; i < arrowBulletCount; ++i) {
            const int dir = spoke + 3 * i;
            Fire({{.pic = kSword, .dir = dir, .speed = 5, .frames = 15},
                  {.pic = kSword, .dir = dir, .speed = 1, .frames = 60 + 3 * i},
                  {.pic = kSword, .dir = dir, .speed = 5}});
        }
    }
}

void SEPattern3HeadFlower2::ProcessBullet()
{
    // On extreme, 40 falls within the second turn of the whirl, which lasts to beat 49, so the
    // crossing arrows start while it is still firing.
    const int lastWhirlBeat = ByDifficulty({.easy = 70, .normal = 75, .hard = 70, .extreme = 40});
    if (Every(5))
        StepWhirl();
    if (m_circleBulletCount > lastWhirlBeat && Every(17))
        FireCrossingArrows();
}

// Always 36 arrows, so a ring laps itself: the wider the spacing, the more of them fly as one.
void SEPattern3HeadFlower2::StepWhirl()
{
    // On extreme the spacing is 12, so 30 arrows close the circle and 6 double up; on hard it is
    // 15, and 12 double up.
    const int spacing = 360 / ByDifficulty({.easy = 16, .normal = 18, .hard = 24, .extreme = 30});
    // Beats 0 to 19 turn one way and 31 to 49 the other; the rest are silent.
    if (m_circleBulletCount < 20) {
        FireFan(36, spacing, {.pic = kArrow, .dir = m_addDir2, .speed = 17, .addDir = 1});
        ++m_addDir2;
    } else if (m_circleBulletCount > 30 && m_circleBulletCount < 50) {
        FireFan(36, spacing, {.pic = kArrow, .dir = -m_addDir2, .speed = 17, .addDir = -1});
        ++m_addDir2;
    }
    // Silent beats have to count too, or the whirl would stick at beat 20 and the crossing arrows
    // would not come.
    ++m_circleBulletCount;
}

void SEPattern3HeadFlower2::FireCrossingArrows()
{
    const int pairs = ByDifficulty({.easy = 10, .normal = 8, .hard = 10, .extreme = 16});
    for (const int spoke : Spokes(pairs)) {
        Fire({.pic = kArrow, .dir = spoke + m_addDir2, .speed = 8, .size = 1.2f, .addDir = 0.5f});
        Fire({.pic = kArrow, .dir = spoke - m_addDir2, .speed = 8, .size = 1.2f, .addDir = -0.5f});
    }
    ++m_addDir2;
}

} // namespace lf
