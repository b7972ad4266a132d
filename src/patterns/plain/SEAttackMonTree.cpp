#include "patterns/plain/SEAttackMonTree.h"

namespace lf {

void SEAttackMonTree::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttackMonTree::ProcessPattern()
{
    const int shootFrame = ByDifficulty({.easy = 180, .normal = 120, .hard = 80, .extreme = 40});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootFrame)) {
            FireRing(12, {.pic = kRed, .dir = 0, .speed = 15, .size = 1.7f});
            FireRing(36, {.pic = kRed, .dir = 5, .speed = 13, .size = 1.7f});
            if (IsExtreme())
                FireRing(24, {.pic = kRed, .dir = 0, .speed = 10, .size = 1.7f});
            m_nowFrame = 0;
        }
        ++m_nowFrame;
    }
}

} // namespace lf
