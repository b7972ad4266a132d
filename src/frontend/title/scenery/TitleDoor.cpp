/*
 * Slides the two panels between closed, open and wide open by giving each a target x and a speed.
 * A closing also starts a routine that checks the left panel once a frame, plays the closing sound
 * when `IsCloseEnd` holds, and then ends.
 */
#include "frontend/title/scenery/TitleDoor.h"

#include "core/audio/FxSoundPlayer.h"
#include "engine/scene/Scene.h"

namespace lf {
namespace {

// A slide at exactly this speed is still heard, because `OpenBackUI` compares with `>=`.
constexpr float kSlowestAudibleSpeed = 0.02f;

void Slide(DirectionObject& panel, float x, float speed)
{
    panel.StartMove(Vec3(x, 1.02f, 0), speed);
}

} // namespace

void TitleDoor::Start()
{
    leftBack = Find<DirectionObject>("leftBack");
    rightBack = Find<DirectionObject>("rightBack");
    sfx = Find<FxSoundPlayer>("SFXPlayer");
}

void TitleDoor::OpenBackUI(float speed)
{
    if (speed >= kSlowestAudibleSpeed)
        sfx->PlayFxSound(FxSoundPlayer::DOOR_SLIDE);
    Slide(*leftBack, -11.1f, speed);
    Slide(*rightBack, 11.1f, speed);
}

void TitleDoor::FullOpen()
{
    sfx->PlayFxSound(FxSoundPlayer::DOOR_SLIDE);
    Slide(*leftBack, -15.98f, 0.02f);
    Slide(*rightBack, 16.1f, 0.02f);
}

void TitleDoor::CloseBackUI(float speed)
{
    Slide(*leftBack, -5.7f, speed);
    Slide(*rightBack, 5.8999996f, speed);
    isCheckCloseDoor = true;
    StartRoutine(CheckCloseDoor());
}

void TitleDoor::CloseBack(float speed, int index)
{
    // Only one panel moves here, and the right one stops at 9.08, short of the 11.1 that
    // `OpenBackUI` gives it.
    if (index == 0)
        Slide(*leftBack, -11.1f, speed);
    else
        Slide(*rightBack, 9.08f, speed);
}

Routine TitleDoor::CheckCloseDoor()
{
    while (isCheckCloseDoor) {
        co_await NextFrame();
        if (IsCloseEnd()) {
            sfx->PlayFxSound(FxSoundPlayer::DOOR_CLOSE);
            isCheckCloseDoor = false;
        }
    }
}

} // namespace lf
