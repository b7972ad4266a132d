#include "patterns/snake/SEPatternSnakeCross.h"

#include "patterns/snake/Snake.h"

namespace lf {
namespace {

// An arm grows by a bullet every five frames, up to this frame.
constexpr int kCrossFrames = 100;

struct Arm {
    Vec2 heading, tip;
};

float ArmStep()
{
    return Random::Float(0.2f, 0.5f);
}

float ArmWobble()
{
    return Random::Float(-0.1f, 0.1f);
}

} // namespace

void SEPatternSnakeCross::StartPattern()
{
    isStart = true;
    isLoop1 = isLoop2 = isLoop3 = true;
    state = Scales::Red;
    m_nowFrame = 0;
    StartRoutine(ProcessPattern());
}

void SEPatternSnakeCross::StopPattern()
{
    isStart = isLoop1 = isLoop2 = isLoop3 = false;
}

Routine SEPatternSnakeCross::ProcessPattern()
{
    bool isStartSubBullet = false;
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        FireScales();
        if (m_nowFrame > 0 && Every(120)) {
            if (state != Scales::Arrows) {
                state = state == Scales::Red ? Scales::Green : Scales::Arrows;
            } else if (!isStartSubBullet) {
                isStartSubBullet = true;
                StartRoutine(CrossAttack());
            }
        }
        ++m_nowFrame;
    }
}

void SEPatternSnakeCross::FireScales()
{
    if (state == Scales::Red && Every(5))
        FireWeavingRing(36, 1, {.pic = kRed, .dir = 0, .speed = 13, .frames = 30, .addDir = 1});
    if (state == Scales::Green && Every(5))
        FireWeavingRing(30, 3, {.pic = kGreen, .dir = 15, .speed = 13, .frames = 30, .addDir = -1});
    if (state == Scales::Arrows && Every(10))
        FireWeavingRing(12, 5,
                        {.pic = kArrow, .dir = 0, .speed = 13, .frames = 30, .size = 1.2f, .addDir = -1});
}

void SEPatternSnakeCross::FireWeavingRing(int count, int jitter, const Segment& first)
{
    for (const int dir : Spokes(count, first.dir)) {
        auto flight = Weave<5>(first.Towards(dir));
        for (Segment& bend : flight)
            bend.dir += Random::Below(-jitter, jitter);
        FireFrom(Position() + kSnakeHead, flight);
    }
}

Routine SEPatternSnakeCross::CrossAttack()
{
    const int crossShotCount = ByDifficulty({.easy = 1, .normal = 2, .hard = 3, .extreme = 5});
    int shootFrame = 0;
    int bulletCount = 0;
    while (isLoop1) {
        co_await NextFrame();
        if (isPause)
            continue;
        // The step after a stop must not set a cross going again.
        if (isLoop1 && IsDue(shootFrame, 200)) {
            const bool isUpright = bulletCount % 2 == 0;
            (isUpright ? isLoop2 : isLoop3) = true;
            for (int i = 0; i < crossShotCount; ++i)
                StartRoutine(isUpright ? Pattern2() : Pattern3());
            if (++bulletCount == 6)
                isStart = isLoop1 = false;
        }
        ++shootFrame;
    }
}

// An upright cross. Its vertical arms follow the snake if it moves.
Routine SEPatternSnakeCross::Pattern2()
{
    const Vec2 centre = Position() + kSnakeHead;
    float down = centre.y, up = centre.y, left = centre.x, right = centre.x;
    int nowFrame = 0;
    while (isLoop2) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (IsDue(nowFrame, 5)) {
            const float downX = Position().x + ArmWobble();
            down -= ArmStep();
            HangBullet({downX, down});
            const float upX = Position().x + ArmWobble();
            up += ArmStep();
            HangBullet({upX, up});
            left -= ArmStep();
            HangBullet({left, centre.y + ArmWobble()});
            right += ArmStep();
            HangBullet({right, centre.y + ArmWobble()});
        }
        if (++nowFrame > kCrossFrames)
            isLoop2 = false;
    }
}

// A diagonal cross.
Routine SEPatternSnakeCross::Pattern3()
{
    const Vec2 centre = Position() + kSnakeHead;
    Arm arms[] = {{{1, 1}, centre}, {{-1, 1}, centre}, {{1, -1}, centre}, {{-1, -1}, centre}};
    int nowFrame = 0;
    while (isLoop3) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (IsDue(nowFrame, 5)) {
            for (Arm& arm : arms) {
                arm.tip.x += arm.heading.x * ArmStep();
                arm.tip.y += arm.heading.y * ArmStep();
                HangBullet(arm.tip);
            }
        }
        if (++nowFrame > kCrossFrames)
            isLoop3 = false;
    }
}

void SEPatternSnakeCross::HangBullet(Vec2 point)
{
    const int dir = Random::Between(0, 359);
    const int speed = Random::Between(2, 4);
    FireFrom(point,
             {{.pic = kPurple, .speed = 0, .frames = 100, .size = 1.5f},
              {.pic = kRed, .dir = dir, .speed = speed, .size = 2, .addSpeed = 0.03f, .addDir = 0.1f}});
}

} // namespace lf
