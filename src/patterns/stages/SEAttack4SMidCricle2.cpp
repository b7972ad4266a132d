/*
 * Builds wings out of three-leg shots that leave at a slant, turn level and then fly off at
 * random. Rings of green fans go out on a slower beat of the same loop, which has no end of its
 * own.
 */
#include "patterns/stages/SEAttack4SMidCricle2.h"

namespace lf {

void SEAttack4SMidCricle2::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack4SMidCricle2::ProcessPattern()
{
    const int shootBulletFrame = ByDifficulty({.easy = 6, .normal = 6, .hard = 6, .extreme = 3});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootBulletFrame))
            FireWings();
        if (Every(100)) {
            for (const int dir : Spokes(12))
                FireFan(3, 2, {.pic = kGreen, .dir = dir, .speed = 12, .size = 1.5f});
        }
        ++m_nowFrame;
    }
}

void SEAttack4SMidCricle2::FireWings()
{
    // The scatter range is centred on the wing's own level heading, 0 here and 180 below, so a tip
    // throws up to about 120 degrees to either side but not straight back.
    FireFeather(30, 0, Random::Below(-120, 120));
    // 330 and 210 mirror 30 and 150 across the level, so hard and extreme get the lower half of
    // each wing too.
    if (IsHardOrExtreme())
        FireFeather(330, 0, Random::Below(-120, 120));
    FireFeather(150, 180, Random::Below(60, 300));
    if (IsHardOrExtreme())
        FireFeather(210, 180, Random::Below(60, 300));
}

void SEAttack4SMidCricle2::FireFeather(int rootDir, int wingDir, int scatterDir)
{
    Fire({{.pic = kRed, .dir = rootDir, .speed = 12, .frames = 20, .size = 0.8f},
          {.pic = kRed, .dir = wingDir, .speed = 12, .frames = 20, .size = 0.8f},
          {.pic = kPurple, .dir = scatterDir, .speed = 7, .size = 0.9f}});
}

} // namespace lf
