#include "patterns/snake/SEPatternSnakeCircle.h"

namespace lf {
namespace {

constexpr float kSideX = 3.5f;

} // namespace

void SEPatternSnakeCircle::StartPattern()
{
    isStart = true;
    state = Phase::Rings;
    circleCount = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSnakeCircle::ProcessPattern()
{
    const int attackFrame = ByDifficulty({.easy = 60, .normal = 60, .hard = 60, .extreme = 30});
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (state == Phase::Rings && m_nowFrame > 120 && Every(100))
            ProcessCircle();
        else if (state == Phase::Fans && Every(attackFrame))
            ProcessTarget();
        ++m_nowFrame;
    }
}

void SEPatternSnakeCircle::ProcessCircle()
{
    const int count = ByDifficulty({.easy = 4, .normal = 5, .hard = 20, .extreme = 30});
    const float y = 4.5f - 1.5f * float(circleCount);
    for (const float x : {-kSideX, kSideX})
        FireRingFrom({x, y}, count, {.pic = kRed, .speed = 8, .size = 1.5f});
    if (++circleCount >= 5)
        ChangePhase(Phase::Fans);
}

void SEPatternSnakeCircle::ProcessTarget()
{
    const int count = ByDifficulty({.easy = 4, .normal = 8, .hard = 10, .extreme = 12});
    const int volleys = ByDifficulty({.easy = 7, .normal = 7, .hard = 7, .extreme = 11});
    const float y = Random::Float(3.5f, 4.5f);
    FireFanFrom({-kSideX, y}, count, 10, {.pic = kSword, .aimed = true, .dir = -30, .speed = 8});
    FireFanFrom({kSideX, y}, count, 10, {.pic = kSword, .aimed = true, .dir = 330, .speed = 8});
    if (++circleCount >= volleys)
        ChangePhase(Phase::Rings);
}

void SEPatternSnakeCircle::ChangePhase(Phase next)
{
    state = next;
    circleCount = m_nowFrame = 0;
}

} // namespace lf
