/*
 * Keeps an emitter's flag and its object's visibility in step, and turns it from upright while its
 * position swings on from where it stands.
 */
#include "player/shots/HeroLaser.h"

namespace lf {

void HeroLaser::Start()
{
    initRot = {};
    SetActiveObject(false);
}

void HeroLaser::SetActiveObject(bool isLaserActive)
{
    isActive = isLaserActive;
    gameObject.SetActive(isLaserActive);
}

void HeroLaser::SetRotate(float dir)
{
    transform.SetWorldRotation(Rotation::Euler(initRot));
    transform.RotateAround(pivot->transform.Position(), kAxisZ, dir);
}

} // namespace lf
