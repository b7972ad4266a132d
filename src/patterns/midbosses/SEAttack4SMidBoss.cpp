/*
 * Runs as a chain of routines: `ProcessPattern` waits for one unpaused frame and hands over, and
 * then the two pattern routines start each other in turn. Both whirls are timed by their remaining
 * frames, so volleys fired at different moments change into swords together.
 */
#include "patterns/midbosses/SEAttack4SMidBoss.h"

namespace lf {

void SEAttack4SMidBoss::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack4SMidBoss::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        StartRoutine(Pattenr1());
        co_return;
    }
}

Routine SEAttack4SMidBoss::Pattenr1()
{
    for (int nowFrame = 0; nowFrame <= 100; ++nowFrame) {
        co_await NextStep();
        // A volley at frame 0 flies 150 frames and one at 100 flies 50, so all turn at 150. At 0.5
        // degrees a frame the first has bent by 75 degrees, the last by 25.
        if (IsDue(nowFrame, 5))
            FireGreenWhirl(150 - nowFrame);
    }
    for (int nowFrame = 1; nowFrame <= 385; ++nowFrame) {
        co_await NextStep();
        // Volleys from 285 to 385 share the turning point 430, which falls after this loop, when
        // `Pattenr2` is already running.
        if (nowFrame > 280 && IsDue(nowFrame, 5))
            FirePurpleWhirl(430 - nowFrame);
    }
    StartRoutine(Pattenr2());
}

Routine SEAttack4SMidBoss::Pattenr2()
{
    const int startShootFrame = ByDifficulty({.easy = 110, .normal = 110, .hard = 110, .extreme = 80});
    for (int nowFrame = 0; nowFrame <= 361; ++nowFrame) {
        co_await NextStep();
        // The first volley leaves at 111, or at 81 on extreme, and the last at 360.
        if (nowFrame > startShootFrame && IsDue(nowFrame, 3))
            FireSpiral();
    }
    StartRoutine(Pattenr1());
}

void SEAttack4SMidBoss::FireGreenWhirl(int framesLeft)
{
    const int shootBullet = ByDifficulty({.easy = 1, .normal = 1, .hard = 2, .extreme = 3});
    const Segment whirl{.pic = kGreen, .speed = 10, .frames = framesLeft, .addSpeed = -0.03f, .addDir = 0.5f};
    for (const int spoke : Spokes(12)) {
        // Bullets of one spoke share the whole whirl and look like one until their swords part.
        for (int i = 0; i < shootBullet; ++i) {
            const int dir = Random::Below(0, 360);
            const int speed = Random::Below(0, 2);
            Fire({whirl.Towards(spoke), {.pic = kSword, .dir = dir, .speed = speed, .addSpeed = 0.04f}});
        }
    }
}

// Its swords scatter, hang for a second and are drawn back up, through anyone who has slipped behind them.
void SEAttack4SMidBoss::FirePurpleWhirl(int framesLeft)
{
    const int shootBullet2 = ByDifficulty({.easy = 2, .normal = 2, .hard = 2, .extreme = 3});
    const Segment whirl{
        .pic = kPurple, .speed = 10, .frames = framesLeft, .addSpeed = -0.03f, .addDir = -0.5f};
    for (const int spoke : Spokes(12)) {
        for (int i = 0; i < shootBullet2; ++i) {
            const int dir = Random::Below(0, 360);
            const int scatterSpeed = Random::Below(4, 6);
            const int riseSpeed = Random::Below(5, 7);
            Fire({whirl.Towards(spoke),
                  {.pic = kSword, .dir = dir, .speed = scatterSpeed, .frames = 120, .size = 0.8f},
                  {.pic = kSword, .dir = dir, .speed = 0, .frames = 60, .size = 0.8f},
                  {.pic = kSword, .dir = 90, .speed = riseSpeed, .size = 0.8f}});
        }
    }
}

void SEAttack4SMidBoss::FireSpiral()
{
    const int shootBulletCount = ByDifficulty({.easy = 2, .normal = 3, .hard = 4, .extreme = 8});
    for (const int dir : Spokes(shootBulletCount, m_addDir)) {
        const int scatter = Random::Below(-7, 7);
        const int speed = Random::Below(5, 10);
        Fire({{.pic = kRed, .dir = dir, .speed = 10, .frames = 40},
              {.pic = kRed, .dir = dir, .speed = 0, .frames = 40},
              {.pic = kRed, .dir = dir + scatter, .speed = speed}});
    }
    // Nothing here resets it, so the next round of the spiral goes on from the angle where this
    // one stopped.
    m_addDir += 3;
}

} // namespace lf
