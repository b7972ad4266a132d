/*
 * Steps one of two phases per unpaused frame, timed by `m_nowFrame`, which `ChangePhase` clears.
 * The arms fire within the step itself; the wheel starts a side routine for each stream, so
 * streams overlap and run on after the phase has changed.
 */
#include "patterns/midbosses/SEAttack3SMidBoss.h"

namespace lf {

void SEAttack3SMidBoss::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack3SMidBoss::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_state == Phase::Arms)
            Pattern1();
        else
            Pattern2();
        ++m_nowFrame;
    }
}

void SEAttack3SMidBoss::Pattern1()
{
    // This also holds back the change of phase: on easy, volleys come every 8 frames, so it
    // happens at 408 rather than 401.
    if (!Every(ByDifficulty({.easy = 8, .normal = 4, .hard = 2, .extreme = 1})))
        return;
    if (m_nowFrame < 200) {
        // One arm goes from 180 up and the other from 360 down, so they cross near 270, straight
        // below; after an offset of 176 both start over.
        FireArm(180 + m_dir);
        FireArm(360 - m_dir);
        m_dir += 8;
        if (m_dir >= 180)
            m_dir = 0;
    }
    if (m_nowFrame > 150) {
        for (const int dir : Fan(5, 36, 18)) {
            FireFountainArrow(dir);
            if (IsExtreme() && Every(3))
                FireFountainArrow(dir);
        }
    }
    if (m_nowFrame > 400)
        ChangePhase(Phase::Wheel);
}

void SEAttack3SMidBoss::Pattern2()
{
    const int fountainFrame = ByDifficulty({.easy = 20, .normal = 12, .hard = 6, .extreme = 6});
    if (m_nowFrame >= 100 && Every(2)) {
        // Twelve degrees a stream and one stream every 2 frames: the wheel turns once in 30
        // streams, or 60 frames.
        StartRoutine(ShootArrow(12 * m_bulletCount));
        ++m_bulletCount;
    }
    if (m_nowFrame > 200 && Every(fountainFrame)) {
        for (const int dir : Fan(7, 18, 36))
            FireFountainArrow(dir);
    }
    if (m_nowFrame > 600)
        ChangePhase(Phase::Arms);
}

// One stream of six swords. `dir` counts clockwise.
Routine SEAttack3SMidBoss::ShootArrow(int dir)
{
    for (int nowFrame = 0, bulletCount = 0; bulletCount < 6; ++nowFrame) {
        co_await NextStep();
        if (IsDue(nowFrame, 5)) {
            const int addRandDir = IsExtreme() ? Random::Below(-3, 3) : 0;
            Fire({.pic = kSword, .dir = 360 - dir + addRandDir, .speed = 14, .size = 0.8f});
            ++bulletCount;
        }
    }
}

void SEAttack3SMidBoss::FireArm(int dir)
{
    Fire({{.pic = kRed, .dir = dir, .speed = 14, .frames = 30, .size = 1.3f},
          {.pic = kRed, .dir = dir + Random::Below(-5, 5), .speed = 10, .size = 1.3f}});
}

void SEAttack3SMidBoss::FireFountainArrow(int dir)
{
    // At speed 20 for 20 frames an arrow covers 2 units before it takes a random direction.
    Fire({{.pic = kArrow, .dir = dir, .speed = 20, .frames = 20},
          {.pic = kArrow, .dir = Random::Below(0, 360), .speed = 5, .addSpeed = 0.02f}});
}

void SEAttack3SMidBoss::ChangePhase(Phase next)
{
    m_state = next;
    m_nowFrame = m_dir = 0;
}

} // namespace lf
