/*
 * Counts frames up to the start, then runs a coroutine that lets the derived class fire and
 * afterwards advances both timers.
 */
#include "patterns/stage1/PatternBase.h"

namespace lf {
namespace {

constexpr int kStartDelay = 120;

} // namespace

void PatternBase::Start()
{
    bulletManager = Find<BulletManager>("GameManager");
}

void PatternBase::Update()
{
    // The count runs on past the delay, so the equality holds once, in the 121st update.
    if (waitShoot++ == kStartDelay)
        StartShoot();
}

void PatternBase::StartShoot()
{
    isStart = true;
    StartRoutine(ProcessShoot());
}

Routine PatternBase::ProcessShoot()
{
    while (isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        FireDueVolleys();
        ++nowWaitFrmae;
        ++nowWaitFrmae2;
    }
}

bool PatternBase::IsDue(int& counter, int period)
{
    if (counter % period != 0)
        return false;
    // Ask each counter for one period only: after this reset, a second question in the same step
    // would be due for any period.
    counter = 0;
    return true;
}

BulletBase& PatternBase::TakeBullet()
{
    BulletBase& bullet = bulletManager->GetBullet();
    bullet.SetSize(1, 0, 0);
    return bullet;
}

} // namespace lf
