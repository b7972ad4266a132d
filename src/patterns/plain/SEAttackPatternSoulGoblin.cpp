#include "patterns/plain/SEAttackPatternSoulGoblin.h"

namespace lf {

void SEAttackPatternSoulGoblin::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttackPatternSoulGoblin::ProcessPattern()
{
    const int shootRandBuletFrame = ByDifficulty({.easy = 10, .normal = 5, .hard = 5, .extreme = 5});
    const int bulletDirCount = ByDifficulty({.easy = 4, .normal = 4, .hard = 4, .extreme = 8});
    const int bulletSpeed = ByDifficulty({.easy = 10, .normal = 10, .hard = 15, .extreme = 15});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootRandBuletFrame)) {
            for (const int arm : Spokes(bulletDirCount))
                Fire({.pic = kPurple,
                      .dir = arm + Random::Below(-20, 20),
                      .speed = bulletSpeed,
                      .size = 1.5f});
        }
        ++m_nowFrame;
    }
}

} // namespace lf
