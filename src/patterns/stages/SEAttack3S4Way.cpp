/*
 * Alternates between two phases in one coroutine, which calls the step of the current phase once
 * per unpaused frame. Both steps count their shots in m_bulletCount, so it has to be back at zero
 * whenever the phase changes.
 */
#include "patterns/stages/SEAttack3S4Way.h"

namespace lf {

void SEAttack3S4Way::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack3S4Way::ProcessPattern()
{
    const int bulletNum = ByDifficulty({.easy = 2, .normal = 4, .hard = 6, .extreme = 10});
    const int targetBulletCount = ByDifficulty({.easy = 3, .normal = 6, .hard = 6, .extreme = 6});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_patternState == Phase::Fans)
            StepFans(bulletNum);
        else
            StepStreams(targetBulletCount);
        ++m_nowFrame;
    }
}

void SEAttack3S4Way::StepFans(int bulletNum)
{
    if (m_bulletCount >= 5) {
        m_patternState = Phase::Streams;
        m_bulletCount = m_nowFrame = 0;
    } else if (Every(10)) {
        FireFan(bulletNum, -25, {.pic = kRed, .aimed = true, .dir = 25, .speed = 15, .size = 1.8f});
        ++m_bulletCount;
    }
}

void SEAttack3S4Way::StepStreams(int targetBulletCount)
{
    // The frame count was zeroed at the change of phase, so this leaves a pause of some 30 frames
    // before the first sword.
    if (m_nowFrame <= 30 || !Every(5))
        return;
    const Vec2 hand = Position(m_isReverse ? -0.8f : 0.3f, 0);
    // The offset grows with the count, so a stream sweeps away from the aim: six swords go out at
    // 0, 3, 6, 9, 12 and 15 degrees.
    FireFrom(hand, {.pic = kSword, .aimed = true, .dir = 3 * m_bulletCount, .speed = 15, .size = 0.75f});
    if (++m_bulletCount < targetBulletCount)
        return;

    // The hand changes after each stream. Four changes make a round, so the next round opens from
    // the same hand as this one.
    m_isReverse = !m_isReverse;
    m_bulletCount = 0;
    if (IsExtreme()) {
        for (int i = 0; i < 20; ++i)
            Fire({.pic = kArrow, .dir = Random::Below(0, 360), .speed = 8});
    }
    if (++m_bulletCount2 == 4) {
        m_patternState = Phase::Fans;
        m_bulletCount2 = m_nowFrame = 0;
    }
}

} // namespace lf
