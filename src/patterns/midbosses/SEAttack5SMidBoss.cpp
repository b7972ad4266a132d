/*
 * Takes three attacks in turn with a breath of 31 frames before each. `StartAttack` launches one
 * as a side routine and raises `m_isChangePattern`, which keeps `ProcessPattern` idle; the routine
 * ends in `EndAttack`, which lowers the flag and names the next. A stop does not cut an attack
 * short: it plays to its end.
 */
#include "patterns/midbosses/SEAttack5SMidBoss.h"

namespace lf {
namespace {

// From 0 the offset climbs by 11 to 187, turns there, and comes back to -11 before it turns again.
// Added to the base of 190, it swings the guns from left through down to right.
constexpr Sweep kGunSweep{.step = 11, .low = 0, .high = 180};

} // namespace

void SEAttack5SMidBoss::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack5SMidBoss::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause || m_isChangePattern)
            continue;
        if (m_nowFrame > 30)
            StartAttack();
        else
            ++m_nowFrame;
    }
}

void SEAttack5SMidBoss::StartAttack()
{
    StartRoutine(m_state == Attack::Comb ? Pattern1() : m_state == Attack::Burst ? Pattern2() : Pattern3());
    m_isChangePattern = true;
    m_nowFrame = 0;
}

void SEAttack5SMidBoss::EndAttack(Attack next)
{
    m_isChangePattern = false;
    m_state = next;
}

Routine SEAttack5SMidBoss::Pattern1()
{
    const int shootBulletCount = ByDifficulty({.easy = 4, .normal = 4, .hard = 5, .extreme = 6});
    Sweep sweep = kGunSweep;
    int addDir = 0;
    for (int nowFrame = 0; nowFrame <= 240; ++nowFrame) {
        co_await NextStep();
        if (IsDue(nowFrame, 3)) {
            for (int i = 0; i < shootBulletCount; ++i) {
                // The guns are placed from the left, so more of them reach further right: four end
                // at 0.6, six at 2.
                const Vec2 gun = Position(-1.5f + 0.7f * float(i), 0);
                FireFrom(gun, {.pic = kRed, .dir = 190 + addDir + Random::Below(-2, 2), .speed = 10});
            }
            sweep.Advance(addDir);
        }
    }
    EndAttack(Attack::Burst);
}

Routine SEAttack5SMidBoss::Pattern2()
{
    Sweep sweep = kGunSweep;
    int addDir = 0;
    for (int nowFrame = 0; nowFrame <= 301; ++nowFrame) {
        co_await NextStep();
        if (nowFrame < 100 && IsDue(nowFrame, 5))
            FireBurst(60 - nowFrame);
        if (IsDue(nowFrame, 3)) {
            for (const float side : {-1.5f, 1.5f})
                FireFrom(Position(side, 0), {.pic = kRed, .dir = 190 + addDir, .speed = 10, .size = 1.4f});
            sweep.Advance(addDir);
        }
        // Shots are 10 degrees apart, so the random start shifts the ring within one gap. Rings
        // leave at 0, 80, 160 and 240.
        if (IsExtreme() && IsDue(nowFrame, 80))
            FireRing(36, {.pic = kPurple, .dir = Random::Below(0, 10), .speed = 9, .size = 1.5f});
    }
    EndAttack(Attack::Rain);
}

Routine SEAttack5SMidBoss::Pattern3()
{
    const int shootBulletFrame = ByDifficulty({.easy = 3, .normal = 3, .hard = 3, .extreme = 2});
    Sweep sweep = kGunSweep;
    int addDir = 0;
    for (int nowFrame = 0; nowFrame <= 301; ++nowFrame) {
        co_await NextStep();
        const int dropDir = Random::Below(0, 360);
        if (nowFrame < 20)
            FireDrops(dropDir);
        // The sweep advances once a volley, so on extreme, with a volley every 2 frames, the guns
        // also turn faster.
        if (IsDue(nowFrame, shootBulletFrame)) {
            FireFrom(Position(-1.5f, 0), {.pic = kPurple, .dir = 190 + addDir, .speed = 10, .size = 1.1f});
            // 350 minus the offset mirrors 190 plus the offset about the vertical, so the two guns
            // swing as mirror images.
            FireFrom(Position(1.5f, 0), {.pic = kPurple, .dir = 350 - addDir, .speed = 10, .size = 1.1f});
            sweep.Advance(addDir);
        }
    }
    EndAttack(Attack::Comb);
}

void SEAttack5SMidBoss::FireBurst(int framesLeft)
{
    for (const int spoke : Spokes(12)) {
        for (int i = 0; i < 5; ++i) {
            Fire({{.pic = kBlue, .dir = spoke, .speed = 14, .frames = framesLeft},
                  {.pic = kBlue, .dir = spoke + Random::Below(-10, 10), .speed = 7}});
        }
    }
}

// They leave as one drop, split upwards and come down.
void SEAttack5SMidBoss::FireDrops(int dir)
{
    const int shootBulletCount = ByDifficulty({.easy = 5, .normal = 6, .hard = 7, .extreme = 10});
    const float addSpeed =
        ByDifficulty<float>({.easy = 0.01f, .normal = 0.01f, .hard = 0.02f, .extreme = 0.007f});
    // The pieces share their first 60 frames, 3 units along `dir`, and then each goes off at its
    // own angle.
    for (int i = 0; i < shootBulletCount; ++i) {
        const int up = Random::Below(0, 180);
        const int down = Random::Below(170, 360);
        Fire({{.pic = kRed, .dir = dir, .speed = 10, .frames = 60, .size = 2.5f},
              {.pic = kRed, .dir = up, .speed = 5, .frames = 60, .size = 2.5f},
              {.pic = kRed, .dir = down, .speed = 4, .size = 2.5f, .addSpeed = addSpeed}});
    }
}

} // namespace lf
