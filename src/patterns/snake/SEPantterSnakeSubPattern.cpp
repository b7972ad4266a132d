#include "patterns/snake/SEPantterSnakeSubPattern.h"

namespace lf {
namespace {

// A salvo of rings.
constexpr int kRingCount = 11;
constexpr int kRingSize = 45;
constexpr Segment kRingBullet{.pic = kRed, .speed = 5, .size = 2.5f, .addSpeed = 0.1f};

// The values of `circleState`.
constexpr int kPurpleRings = 0;
constexpr int kRedRings = 1;

// A sweep that slips a little, so that its swords never fall into the same lanes.
void AdvanceLoosely(Sweep& sweep, int& dir)
{
    dir += Random::Between(-1, 0);
    sweep.Advance(dir);
}

} // namespace

void SEPantterSnakeSubPattern::StartPattern()
{
    isStart = true;
    if (m_attackIndex == 0)
        StartRoutine(ProcessPattern());
    else if (m_attackIndex >= 1 && m_attackIndex <= 6)
        StartRoutine(ProcessAttack());
    else if (m_attackIndex == 7 || m_attackIndex == 8)
        StartRoutine(ProcessCircle());
    else if (m_attackIndex == 9 || m_attackIndex == 10)
        StartRoutine(ProcessMoveTarget());
}

void SEPantterSnakeSubPattern::StopPattern()
{
    isStart = m_isShoot = m_isShoot2 = m_isShoot3 = false;
}

Routine SEPantterSnakeSubPattern::ProcessPattern()
{
    const int attackFrame = ByDifficulty({.easy = 11, .normal = 9, .hard = 7, .extreme = 5});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(attackFrame)) {
            for (const int dir : Spokes(5))
                Fire({.pic = kArrow, .dir = dir + Random::Between(-15, 14), .speed = 10});
        }
        ++m_nowFrame;
    }
}

Routine SEPantterSnakeSubPattern::ProcessAttack()
{
    const int attackFrame = ByDifficulty({.easy = 9, .normal = 7, .hard = 3, .extreme = 3});
    const bool sweepsRightSide = m_attackIndex == 2 || m_attackIndex == 3 || m_attackIndex == 5;
    const int startDir = sweepsRightSide ? 260 : 80;
    int addDir = sweepsRightSide ? 200 : 0;
    Sweep sweep{.step = 20, .low = 1, .high = 200, .isReverse = sweepsRightSide};
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(attackFrame)) {
            Fire({{.pic = kSword, .dir = startDir + addDir, .speed = 13, .frames = 20, .size = 0.75f},
                  {.pic = kSword, .dir = startDir + addDir, .speed = 5, .size = 0.75f}});
            AdvanceLoosely(sweep, addDir);
        }
        ++m_nowFrame;
    }
}

Routine SEPantterSnakeSubPattern::ProcessCircle()
{
    int bulletCount = 0;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5)) {
            FireRing(kRingSize, kRingBullet);
            // The step after a stop must not set the swords going.
            if (++bulletCount == kRingCount && isStart) {
                isStart = false;
                StartRoutine(ProcessDir());
            }
        }
        ++m_nowFrame;
    }
}

// Two streams of swords that sweep across each other, joined by purple rings and at the end by red ones.
Routine SEPantterSnakeSubPattern::ProcessDir()
{
    m_isShoot = true;
    const int startDir = 170;
    Sweep sweep{.step = 10, .low = 1, .high = 200};
    int addDir = 0;
    int bulletCount = 0;
    while (m_isShoot) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(3)) {
            FireSlowingSword(startDir + addDir);
            FireSlowingSword(startDir + 200 - addDir);
            if (bulletCount++ % 3 == 0)
                AdvanceLoosely(sweep, addDir);
        }
        if (m_isShoot && m_nowFrame == 181)
            StartRoutine(ProcessRandomCircle(kPurpleRings));
        if (m_isShoot && m_nowFrame == 481)
            StartRoutine(ProcessRandomCircle(kRedRings));
        if (m_nowFrame > 500)
            m_isShoot = m_isShoot2 = false;
        ++m_nowFrame;
    }
}

// It keeps the beat of `ProcessDir`. Index 8 holds its purple rings back, so that a pair takes turns.
Routine SEPantterSnakeSubPattern::ProcessRandomCircle(int circleState)
{
    m_isShoot2 = true;
    const int firstFrame = m_attackIndex == 8 && circleState == kPurpleRings ? 110 : 0;
    int nowframe = 0;
    int bulletCount = 0;
    while (m_isShoot2) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (nowframe >= firstFrame && Every(5)) {
            FireRaggedRing(circleState);
            if (++bulletCount == kRingCount)
                m_isShoot2 = false;
        }
        ++nowframe;
    }
}

Routine SEPantterSnakeSubPattern::ProcessMoveTarget()
{
    m_isShoot3 = true;
    const float bulletSize = ByDifficulty<float>({.easy = 2, .normal = 2, .hard = 2.5f, .extreme = 2.5f});
    // Only the first gap is longer below hard.
    int attackFrame = IsHardOrExtreme() ? Random::Between(5, 9) : Random::Between(15, 24);
    int framesLeft = 0;
    while (m_isShoot3) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (framesLeft == 0) {
            FireFan(
                2, 40,
                {.pic = kRed, .aimed = true, .dir = -20, .speed = 5, .size = bulletSize, .addSpeed = 0.1f});
            framesLeft = attackFrame;
            attackFrame = Random::Between(5, 9);
        }
        --framesLeft;
    }
}

void SEPantterSnakeSubPattern::FireSlowingSword(int dir)
{
    Fire({{.pic = kSword, .dir = dir, .speed = 13, .frames = 20, .size = 0.9f},
          {.pic = kSword, .dir = dir, .speed = 8, .frames = 30, .size = 0.9f},
          {.pic = kSword, .dir = dir + Random::Between(-5, 4), .speed = 8, .size = 0.9f}});
}

void SEPantterSnakeSubPattern::FireRaggedRing(int circleState)
{
    for (const int dir : Spokes(kRingSize)) {
        if (circleState == kRedRings) {
            Fire(kRingBullet.Towards(dir + Random::Between(-1, 0)));
        } else {
            const int scattered = dir + Random::Between(-10, 9);
            Fire({{.pic = kPurple, .dir = dir, .speed = 5, .frames = 0, .size = 2.5f, .addSpeed = 0.1f},
                  {.pic = kPurple, .dir = scattered, .speed = 3, .size = 2, .addSpeed = 0.07f}});
        }
    }
}

} // namespace lf
