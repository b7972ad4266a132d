#include "patterns/plain/SEAttackCircle4Way.h"

namespace lf {

void SEAttackCircle4Way::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttackCircle4Way::ProcessPattern()
{
    const int shootFrame1 = ByDifficulty({.easy = 30, .normal = 20, .hard = 15, .extreme = 8});
    const int shootFrame2 = ByDifficulty({.easy = 90, .normal = 80, .hard = 60, .extreme = 40});
    const int nowAddDir = ByDifficulty({.easy = 15, .normal = 13, .hard = 10, .extreme = 5});
    const int speed = ByDifficulty({.easy = 7, .normal = 7, .hard = 7, .extreme = 10});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootFrame1)) {
            FireRing(4, {.pic = kBlue, .dir = m_addDir, .speed = speed, .size = 3});
            m_addDir += nowAddDir;
            m_nowFrame = 0;
        }
        if (IsDue(m_nowFrame2, shootFrame2)) {
            FireRing(18, {.pic = kBlue, .dir = 0, .speed = speed, .size = 3});
            m_nowFrame2 = 0;
        }
        ++m_nowFrame;
        ++m_nowFrame2;
    }
}

} // namespace lf
