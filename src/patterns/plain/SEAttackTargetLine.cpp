#include "patterns/plain/SEAttackTargetLine.h"

namespace lf {

void SEAttackTargetLine::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttackTargetLine::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(30)) {
            for (int speed = 12; speed <= 20; speed += 2) {
                Fire({{.pic = kSword, .aimed = true, .speed = 16, .frames = 30},
                      {.pic = kSword, .aimed = true, .dir = Random::Below(-5, 5), .speed = speed}});
            }
            m_nowFrame = 0;
        }
        ++m_nowFrame;
    }
}

} // namespace lf
