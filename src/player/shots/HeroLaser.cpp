#include "player/shots/HeroLaser.h"

namespace lf {

void HeroLaser::SetActiveObject(bool isLaserActive)
{
    isActive = isLaserActive;
    gameObject.SetActive(isLaserActive);
}

void HeroLaser::SetRotate(float dir)
{
    transform.SetWorldRotation({});
    transform.RotateAround(pivot->transform.Position(), kAxisZ, dir);
}

} // namespace lf
