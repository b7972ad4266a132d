#include "patterns/plain/SEAttackSchema.h"

namespace lf {

void SEAttackSchema::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttackSchema::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(120)) {
            for (const int arm : Spokes(5)) {
                for (int speed = 7; speed <= 13; ++speed)
                    Fire({.pic = kBlue, .dir = arm + Random::Below(-5, 5), .speed = speed});
            }
            m_nowFrame = 0;
        }
        ++m_nowFrame;
    }
}

} // namespace lf
