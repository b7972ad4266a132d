/*
 * Combines stepped arms, their rocking and a ring of swords on one frame count that Rock winds
 * back. The first pass from 0 to kLoopFrame is an opening, after which the count loops between
 * there and just past three times m_changeTiming. Rock has to run before the ring test, so that
 * the step that rewinds the count also fires the ring.
 */
#include "patterns/spider/SEPatternSuperMan.h"

namespace lf {
namespace {

// The frame of the sword ring, to which each rocking returns.
constexpr int kLoopFrame = 100;

} // namespace

void SEPatternSuperMan::StartPattern()
{
    isStart = true;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSuperMan::ProcessPattern()
{
    const int transBulletCount = ByDifficulty({.easy = 5, .normal = 6, .hard = 8, .extreme = 12});
    const int circleDirCount = ByDifficulty({.easy = 72, .normal = 72, .hard = 72, .extreme = 90});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5)) {
            FireStairs(transBulletCount);
            Rock();
        }
        if (m_nowFrame == kLoopFrame)
            FireSwordRing(circleDirCount);
        ++m_nowFrame;
    }
}

void SEPatternSuperMan::FireStairs(int count)
{
    for (const int dir : Spokes(count, m_addDir)) {
        const Segment tread{.pic = kPurple, .dir = dir, .speed = m_bulletSpeed, .frames = m_transTime};
        const Segment riser = tread.Towards(dir + 90);
        // Four treads and three risers at right angles, of 15 frames each, so an arm climbs at a
        // slant between dir and dir + 90.
        Fire({tread, riser, tread, riser, tread, riser, tread});
    }
}

void SEPatternSuperMan::Rock()
{
    // The open bounds leave out 120, 240 and 360. On steps of five that is 23 turns each way, 46
    // degrees out and 46 back, so the rocking does not drift.
    if (m_nowFrame > m_changeTiming && m_nowFrame < 2 * m_changeTiming)
        m_addDir += 2;
    else if (m_nowFrame > 2 * m_changeTiming && m_nowFrame < 3 * m_changeTiming)
        m_addDir -= 2;
    else if (m_nowFrame > 3 * m_changeTiming)
        m_nowFrame = kLoopFrame;
}

void SEPatternSuperMan::FireSwordRing(int count)
{
    for (const int dir : Spokes(count)) {
        Fire({{.pic = kSword, .dir = dir, .speed = 10, .frames = 30},
              {.pic = kSword, .dir = dir, .speed = 1, .frames = 15},
              {.pic = kSword, .dir = Random::Between(0, 359), .speed = 0, .addSpeed = 0.02f}});
    }
}

} // namespace lf
