/*
 * Turns a bullet's picture and starts its animation. SetDir touches the rotation only when the
 * direction differs from the last one it was given.
 */
#include "bullets/legacy/BulletPic.h"

#include "core/sprites/AnimatedSprite.h"
#include "engine/graphics/Renderer.h"

namespace lf {

void BulletPic::StartAni()
{
    AniSprite = GetComponent<AnimatedSprite>();
    AniSprite->StartAni();
}

void BulletPic::SetDir(float dir)
{
    if (std::exchange(m_dir, dir) != dir)
        transform.SetWorldRotation(Rotation::About(kAxisZ, dir));
}

void BulletPic::SetHeroBulletDir(float dir)
{
    // RotateAround adds to the present rotation, so that is cleared first; a direction of 90 then
    // leaves the picture upright.
    transform.SetWorldRotation({});
    transform.RotateAround(pivot->transform.Position(), kAxisZ, dir - 90);
}

void BulletPic::Start()
{
    rotInit = {};
    GetComponent<Renderer>()->SetSortingLayer(sortingLayerName);
}

} // namespace lf
