#include "bosses/backdrops/Stage1BossBack.h"

#include "bosses/Waits.h"
#include "core/tween/DirectionObject.h"
#include "core/tween/DirectionUtil.h"

namespace lf {
namespace {

constexpr float kFloorShowsAt = -5.4f;
constexpr float kRestsAt = -3.68f;
constexpr float kRiseSpeed = 0.3f;
constexpr float kSinkSpeed = 0.55f;

} // namespace

void Stage1BossBack::Awake()
{
    bossBackMain = FindChild<DirectionObject>("bossBack");
    floor = FindChild<DirectionUtil>("BackGround");
}

void Stage1BossBack::Start()
{
    floor->SetAlphaMode(true, 0.005f);
}

void Stage1BossBack::StartBossBack()
{
    bossBackMain->StartAlpha(true, 1, false, 1, 0);
    StartRoutine(ProcessBossBack());
}

void Stage1BossBack::HideFloor()
{
    floor->SetAlphaMode(false, 0.0045f);
    floor->StartAlpha(true);
    StartRoutine(ProcessUpBack());
}

Routine Stage1BossBack::ProcessBossBack()
{
    co_await RisePast(kFloorShowsAt);
    floor->StartAlpha(true);
    co_await RisePast(kRestsAt);
}

Routine Stage1BossBack::RisePast(float height)
{
    for (bool isPast = false; !isPast;) {
        co_await UnpausedFrames(this, 1);
        isPast = transform.Position().y >= height;
        transform.Translate(kAxisY * (kRiseSpeed * Time::Delta()));
    }
}

Routine Stage1BossBack::ProcessUpBack()
{
    while (true) {
        co_await UnpausedFrames(this, 1);
        transform.Translate(-kAxisY * (kSinkSpeed * Time::Delta()));
    }
}

} // namespace lf
