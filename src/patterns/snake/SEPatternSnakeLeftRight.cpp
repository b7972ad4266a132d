/*
 * Feeds weaving swords and rising arrows from one coroutine on a beat of five frames. m_shootCount
 * picks where the swords leave from, and m_addDir turns them, swinging only after frame 180.
 * StartPattern clears m_addDir but not m_nowFrame, so a later run can sweep from its first volley.
 */
#include "patterns/snake/SEPatternSnakeLeftRight.h"

#include "patterns/snake/Snake.h"

namespace lf {

void SEPatternSnakeLeftRight::StartPattern()
{
    isStart = true;
    m_addDir = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSnakeLeftRight::ProcessPattern()
{
    const int attackCircleCount = ByDifficulty({.easy = 18, .normal = 24, .hard = 24, .extreme = 36});
    const int attackCircleFrame = ByDifficulty({.easy = 120, .normal = 120, .hard = 120, .extreme = 60});
    Sweep sweep{.step = 2, .low = -60, .high = 30};
    while (isStart) {
        // The wait stands before the pause test, because a continue that skipped it would spin
        // without giving the frame back.
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5)) {
            ProcessUpAttack();
            ProcessDefaultAttack();
            if (m_nowFrame > 180)
                sweep.Advance(m_addDir);
        }
        if (IsHardOrExtreme() && Every(attackCircleFrame))
            FireStrayRing(attackCircleCount);
        ++m_nowFrame;
    }
}

void SEPatternSnakeLeftRight::ProcessUpAttack()
{
    for (int i = 0; i < 3; ++i) {
        const float right = Random::Float(-5, 5.5f);
        const float up = Random::Float(1.8f, 4.5f);
        FireFrom(Position(right, up), {.pic = kArrow, .dir = 90, .speed = 1, .addSpeed = 0.1f});
    }
}

void SEPatternSnakeLeftRight::ProcessDefaultAttack()
{
    if (m_shootCount < 13) {
        // 240 and 300 lie 30 degrees to either side of straight down, and the first bends are
        // opposite, so the pair is a mirror image until m_addDir shifts both the same way.
        ShootTurnShoot(true, 240, Position(0, 5.5f));
        ShootTurnShoot(true, 240, Position(0.2f, 5.5f));
        ShootTurnShoot(false, 300, Position(0, 5.5f));
        ShootTurnShoot(false, 300, Position(-0.2f, 5.5f));
    } else {
        ShootTurnShoot(true, 300, Position(-5, 6));
        ShootTurnShoot(false, 240, Position(4.5f, 6));
        // The increment below follows this reset, so later cycles begin at 1: first 13 volleys
        // from the head and 15 from the shoulders, then 12 and 15.
        if (m_shootCount >= 27)
            m_shootCount = 0;
    }
    ++m_shootCount;
}

// One sword of a serpent. `isAddStart` bends it left first; `isReverse` mirrors the sweep.
void SEPatternSnakeLeftRight::ShootTurnShoot(bool isAddStart, int dir, Vec2 pos, bool isReverse)
{
    const int sweptDir = isReverse ? dir - m_addDir : dir + m_addDir;
    const float turn = isAddStart ? 3 : -3;
    // Ten segments share this direction and differ in the turn: 3, -3 and so on for nine, then 0.
    const Segment bend{.pic = kSword, .dir = sweptDir, .speed = 15, .frames = 25, .addDir = turn};
    FireFrom(pos, WeaveThenStraighten<10>(bend));
}

void SEPatternSnakeLeftRight::FireStrayRing(int count)
{
    const int right = Random::Between(-5, 4);
    const int up = Random::Between(3, 5);
    FireRingFrom(Position(float(right), float(up)), count, {.pic = kRed, .speed = 8, .size = 1.8f});
}

} // namespace lf
