/*
 * Turns the background picture about its own position by 0.1 degrees per unpaused frame after
 * `StartBack`, then switches itself off.
 */
#include "stage/legacy/BackDirection.h"

namespace lf {

void BackDirection::Start()
{
    backPic = FindChild("BackGroundPic");
}

void BackDirection::Update()
{
    if (isPause || !isStart)
        return;
    Transform& picture = backPic->transform;
    picture.RotateAround(picture.Position(), -kAxisX, 0.1f);
    if (picture.WorldRotation().x <= 0.25f) // a lean of about 29 degrees
        isStart = false;
}

} // namespace lf
