/*
 * Drops arrows from random points along the top edge and, on extreme, adds aimed fans of swords on
 * a beat of their own. Neither part ends the loop, which runs until isStart is cleared from
 * outside.
 */
#include "patterns/stages/SEAttack4SMidFlower.h"

#include "core/EnvValue.h"

namespace lf {

void SEAttack4SMidFlower::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack4SMidFlower::ProcessPattern()
{
    const int shootBulletCount = ByDifficulty({.easy = 2, .normal = 2, .hard = 3, .extreme = 3});
    // Count and beat add up: easy gets 2 arrows in 5 frames, hard 3 in 3.
    const int shootBulletFrame = ByDifficulty({.easy = 5, .normal = 4, .hard = 3, .extreme = 3});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootBulletFrame)) {
            for (int i = 0; i < shootBulletCount; ++i)
                DropArrow();
        }
        // Five swords in steps of 15 from -30 end at 30, which centres the fan on the aim.
        if (IsExtreme() && Every(60))
            FireFan(5, 15, {.pic = kSword, .aimed = true, .dir = -30, .speed = 9});
        ++m_nowFrame;
    }
}

void SEAttack4SMidFlower::DropArrow()
{
    const float x = Random::Float(EnvValue::BULLET_END_POS_LEFT, EnvValue::BULLET_END_POS_RIGHT);
    const Vec2 cloud(x, EnvValue::BULLET_END_POS_UP - 0.1f);
    const int speed = Random::Below(5, 15);
    // The wind is only ever taken off 270, so after 60 frames of straight fall the rain slants to
    // one side, by up to about 10 degrees.
    const int wind = Random::Below(0, 10);
    FireFrom(cloud, {{.pic = kArrow, .dir = 270, .speed = speed, .frames = 60, .size = 0.8f},
                     {.pic = kArrow, .dir = 270 - wind, .speed = speed + 2, .size = 0.8f}});
}

} // namespace lf
