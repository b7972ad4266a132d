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

// The tests of a frame all read the height from before its step, so a gate that starts high enough
// passes both in its first frame and takes a single step.
Routine Stage1BossBack::ProcessBossBack()
{
    while (backState != BackState::Resting) {
        co_await UnpausedFrames(this, 1);
        const float y = transform.Position().y;
        if (backState == BackState::Rising && y >= kFloorShowsAt) {
            floor->StartAlpha(true);
            backState = BackState::FloorShown;
        }
        if (backState == BackState::FloorShown && y >= kRestsAt)
            backState = BackState::Resting;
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
