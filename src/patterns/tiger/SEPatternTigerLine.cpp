/*
 * Fires fans of rays every 5 frames and, every 7, a wheel of swords from a point on each side. The
 * number of fans fired picks the stage of the rays, while the wheels turn by an angle of their
 * own.
 */
#include "patterns/tiger/SEPatternTigerLine.h"

namespace lf {

void SEPatternTigerLine::StartPattern()
{
    isStart = true;
    m_nowFrame = m_addDir = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternTigerLine::ProcessPattern()
{
    const int circleShootCount = ByDifficulty({.easy = 0, .normal = 2, .hard = 4, .extreme = 8});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5))
            FireRays();
        if (Every(7)) {
            FireSideSwords(Position(4, 0), circleShootCount);
            FireSideSwords(Position(-4, 0), circleShootCount);
            // Moves on only after both wheels have fired, so the two flanks share the same angle.
            m_addDir += 5;
        }
        ++m_nowFrame;
    }
}

void SEPatternTigerLine::FireRays()
{
    const Segment ray{.pic = kRed, .speed = 15, .size = 1.5f};
    if (m_bulletCount < 10) {
        FireFan(9, 20, ray.Towards(10));
    } else if (m_bulletCount < 30) {
        // Twenty fans at 5 degrees each fold the rays by 100 in all. Unfolded, the groups of four
        // and five would match the fan of nine above.
        m_adddir2 += 5;
        FireFan(4, 20, ray.Towards(10 - m_adddir2));
        FireFan(5, 20, ray.Towards(90 + m_adddir2));
    } else {
        FireFan(8, 20, {.pic = kRed, .aimed = true, .dir = -80, .speed = 15, .size = 1.5f});
    }
    // Checked after firing, so the fan at count 81 still goes out. The count then goes on from 1,
    // which leaves later cycles nine opening fans instead of ten.
    if (m_bulletCount > 80)
        m_adddir2 = m_bulletCount = 0;
    ++m_bulletCount;
}

void SEPatternTigerLine::FireSideSwords(Vec2 origin, int count)
{
    for (const int dir : Spokes(count, m_addDir)) {
        const int frames = Random::Between(30, 59);
        const int upOrDown = Random::Between(0, 99) % 2 == 1 ? 270 : 90;
        FireFrom(origin, {{.pic = kSword, .dir = dir, .speed = 10, .frames = frames, .size = 0.8f},
                          {.pic = kSword, .dir = upOrDown, .speed = 10, .size = 0.8f}});
    }
}

} // namespace lf
