#include "patterns/plain/SEAttack2WayTarget.h"

namespace lf {

void SEAttack2WayTarget::StartPattern()
{
    StartUnlessRunning(ProcessPattern());
}

Routine SEAttack2WayTarget::ProcessPattern()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(120)) {
            FireWall(40);
            FireWall(-40);
            m_nowFrame = 0;
        }
        ++m_nowFrame;
        StepStream();
    }
}

void SEAttack2WayTarget::FireWall(int side)
{
    for (int speed = 10; speed <= 24; speed += 2)
        Fire({.pic = kBlue,
              .aimed = true,
              .dir = side + Random::Below(-15, 15),
              .speed = speed,
              .size = 1.5f});
}

void SEAttack2WayTarget::StepStream()
{
    constexpr int kBurst = 5;
    if (IsDue(m_nowFrame2, 15) && m_bulletCount < kBurst) {
        Fire({.pic = kGreen, .aimed = true, .dir = Random::Below(-5, 5), .speed = 16, .size = 1});
        ++m_bulletCount;
        m_nowFrame2 = 0;
    }
    if (m_nowFrame2 >= 100 && m_bulletCount >= kBurst)
        m_bulletCount = 0;
    ++m_nowFrame2;
}

} // namespace lf
