#include "patterns/snake/SEPatternSnakeAttack.h"

#include "patterns/snake/Snake.h"

namespace lf {
namespace {

// A side weapon holds its fire for a second after the change.
constexpr int kQuietFrames = 60;

} // namespace

void SEPatternSnakeAttack::StartPattern()
{
    isStart = true;
    isLoop2 = isLoop3 = true;
    state = SideWeapon::Fans;
    m_addDir = 0;
    StartRoutine(ProcessPattern());
}

void SEPatternSnakeAttack::StopPattern()
{
    isStart = isLoop2 = isLoop3 = false;
}

Routine SEPatternSnakeAttack::ProcessPattern()
{
    const int circleAttackCount = ByDifficulty({.easy = 5, .normal = 7, .hard = 9, .extreme = 9});
    Sweep sweep{.step = 1, .low = 0, .high = 23};
    StartRoutine(ProcessCirclePattern());
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (Every(5)) {
            FireSpokes(circleAttackCount);
            sweep.Advance(m_addDir);
        }
        if (++m_nowFrame > 360) {
            m_nowFrame = 0;
            // The step after a stop must not set a side weapon going again.
            if (isStart)
                ChangeSideWeapon();
        }
    }
}

void SEPatternSnakeAttack::FireSpokes(int count)
{
    for (const int dir : Spokes(count, m_addDir)) {
        const Segment bend{.pic = kSword, .dir = dir, .speed = 13, .frames = 25, .addDir = 3};
        FireFrom(Position() + kSnakeHead, WeaveThenStraighten<7>(bend));
    }
}

void SEPatternSnakeAttack::ChangeSideWeapon()
{
    state = state == SideWeapon::Fans ? SideWeapon::Rings : SideWeapon::Fans;
    isLoop2 = state == SideWeapon::Fans;
    isLoop3 = state == SideWeapon::Rings;
    StartRoutine(isLoop2 ? ProcessCirclePattern() : ProcessCirclePattern2());
}

Routine SEPatternSnakeAttack::ProcessCirclePattern()
{
    const int bulletSpeed = ByDifficulty({.easy = 6, .normal = 6, .hard = 6, .extreme = 8});
    const Segment bullet{.pic = kGreen, .aimed = true, .speed = bulletSpeed, .size = 1.5f};
    int nowFrame = 0;
    while (isLoop2) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (nowFrame > kQuietFrames && IsDue(nowFrame, 15)) {
            for (const int dir : Fan(18, 10, -60))
                FireFrom(Position(3, 3), bullet.Towards(dir + Random::Between(-4, 3)));
        }
        ++nowFrame;
    }
}

Routine SEPatternSnakeAttack::ProcessCirclePattern2()
{
    const int circleBulletCount = ByDifficulty({.easy = 8, .normal = 10, .hard = 18, .extreme = 24});
    const int moveSpeed = ByDifficulty({.easy = 8, .normal = 8, .hard = 8, .extreme = 9});
    Sweep sweep{.step = 1, .low = 0, .high = 30};
    int addDir = 0;
    int nowFrame = 0;
    while (isLoop3) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (nowFrame > kQuietFrames) {
            if (IsDue(nowFrame, 5))
                FireRingFrom(Position(-3, 3), circleBulletCount,
                             {.pic = kBlue, .dir = addDir, .speed = moveSpeed});
            sweep.Advance(addDir);
        }
        ++nowFrame;
    }
}

} // namespace lf
