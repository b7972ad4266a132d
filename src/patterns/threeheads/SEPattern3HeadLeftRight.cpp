/*
 * Sweeps a fan of arrows from each side head, while rings of swords go out every 120 frames.
 * ProcessPattern drives the sweep: it advances m_addDir, picks the sign and passes it down as the
 * bend, which FireArrow adds to the second leg only. The first leg thus looks the same in each
 * volley, and the sweep shows once the arrows turn.
 */
#include "patterns/threeheads/SEPattern3HeadLeftRight.h"

#include "patterns/threeheads/Heads.h"

namespace lf {

void SEPattern3HeadLeftRight::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPattern3HeadLeftRight::ProcessPattern()
{
    const int attackFrame = ByDifficulty({.easy = 8, .normal = 8, .hard = 5, .extreme = 4});
    const int attackBulletCount1 = ByDifficulty({.easy = 4, .normal = 4, .hard = 5, .extreme = 6});
    const int addDirValue = ByDifficulty({.easy = 8, .normal = 8, .hard = 6, .extreme = 5});
    const int circleBulletCount = ByDifficulty({.easy = 24, .normal = 30, .hard = 45, .extreme = 60});
    // Local to the coroutine, so a new start begins with the first direction again.
    int transCount = 0; // two sweeps one way, then two the other
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(attackFrame)) {
            m_addDir += addDirValue;
            FireFans(attackBulletCount1, transCount < 2 ? m_addDir : -m_addDir);
            // Tested after the volley, so the value that passes 150 is still fired: on easy a
            // sweep runs from 8 to 152 in 19 volleys.
            if (m_addDir > 150) {
                m_addDir = 0;
                transCount = (transCount + 1) % 4;
            }
        }
        if (Every(120))
            FireSwordRing(circleBulletCount);
        ++m_nowFrame;
    }
}

void SEPattern3HeadLeftRight::FireFans(int count, int bend)
{
    // Spread, curl and bend change sign between the heads, so the two fans open and turn against
    // each other.
    for (const int spread : Fan(count, 25)) {
        FireArrow(kLeftHead, 80 + spread, 2, -bend);
        FireArrow(kRightHead, 110 - spread, -2, bend);
    }
}

void SEPattern3HeadLeftRight::FireArrow(Vec2 head, int dir, float curl, int bend)
{
    // The arrow curls by 2 degrees a frame for 80 frames, then nearly stops and gathers speed
    // along its bent heading.
    FireFrom(Position() + head, {{.pic = kArrow, .dir = dir, .speed = 10, .frames = 80, .addDir = curl},
                                 {.pic = kArrow, .dir = dir + bend, .speed = 1, .addSpeed = 0.05f}});
}

void SEPattern3HeadLeftRight::FireSwordRing(int count)
{
    int band = 0;
    for (const int dir : Spokes(count, Random::Between(0, 4))) {
        // The middle leg flies at 10, 9, 8 or 7 in turn. Its 30 frames pull neighbours apart into
        // four layers, and the common speed of 6 afterwards keeps those gaps.
        Fire({{.pic = kSword, .aimed = true, .dir = dir, .speed = 6, .frames = 60},
              {.pic = kSword, .aimed = true, .dir = dir, .speed = 10 - band, .frames = 30},
              {.pic = kSword, .aimed = true, .dir = dir, .speed = 6}});
        band = (band + 1) % 4;
    }
}

} // namespace lf
