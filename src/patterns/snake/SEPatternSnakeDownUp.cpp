#include "patterns/snake/SEPatternSnakeDownUp.h"

namespace lf {
namespace {

constexpr float kCrownHeight = 5.5f;

} // namespace

void SEPatternSnakeDownUp::StartPattern()
{
    isStart = true;
    m_addDir = 0;
    StartRoutine(ProcessPattern());
}

Routine SEPatternSnakeDownUp::ProcessPattern()
{
    const int shootFrame = ByDifficulty({.easy = 13, .normal = 10, .hard = 5, .extreme = 5});
    const int addDIrValue = ByDifficulty({.easy = 1, .normal = 1, .hard = 2, .extreme = 2});
    Sweep sweep{.step = addDIrValue, .low = 0, .high = 24};
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(shootFrame)) {
            if (IsExtreme())
                FireFromBothSides();
            else
                FireFromCrown();
            sweep.Advance(m_addDir);
        }
        ++m_nowFrame;
    }
}

// Below hard only about half of the drops come back.
void SEPatternSnakeDownUp::FireFromCrown()
{
    const Vec2 crown = Position(0, kCrownHeight);
    for (const int dir : Spokes(10, m_addDir)) {
        const Segment fall{.pic = kPurple, .dir = dir, .speed = 9, .frames = 220};
        if (IsHardOrExtreme() || Random::Between(0, 99) > 50)
            FireRisingVenom(crown, fall);
        else
            FireFrom(crown, fall);
    }
}

void SEPatternSnakeDownUp::FireFromBothSides()
{
    if (Every(20)) {
        const Segment arrow{.pic = kArrow, .aimed = true, .speed = 10};
        for (const int dir : Fan(7, 25, -75))
            FireFrom(Position(0, kCrownHeight), arrow.Towards(dir + Random::Between(-2, 1)));
    }
    const Segment fall{.pic = kPurple, .speed = 12, .frames = 200};
    for (const int dir : Spokes(6, -m_addDir))
        FireRisingVenom(Position(3, kCrownHeight), fall.Towards(dir));
    for (const int dir : Spokes(6, m_addDir))
        FireRisingVenom(Position(-3, kCrownHeight), fall.Towards(dir));
}

void SEPatternSnakeDownUp::FireRisingVenom(Vec2 origin, const Segment& fall)
{
    const int up = Random::Between(0, 179);
    FireFrom(origin, {fall,
                      {.pic = kSword, .dir = up, .speed = 0, .frames = 60, .size = 0.8f},
                      {.pic = kSword, .dir = up, .speed = 0, .size = 0.8f, .addSpeed = 0.02f}});
}

} // namespace lf
