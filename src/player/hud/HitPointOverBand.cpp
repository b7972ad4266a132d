/*
 * Carries each point from the field to the screen and from there into the UI camera's world, then
 * draws it if its lower edge is under the top of the band.
 */
#include "player/hud/HitPointOverBand.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/SpriteRenderer.h"
#include "player/ship/Ship.h"

namespace lf {

void HitPointOverBand::Draw(Painter& painter) const
{
    if (!fieldCamera || !ownCamera)
        return;
    for (const auto& [ship, point] : points) {
        if (!ship || !ship->CanBeHit() || ship->IsFlyingIn() || !point || !point->IsEnabled() ||
            !point->gameObject.IsActive() || !point->material.picture)
            continue;
        // Both cameras look straight ahead, so the field's plane maps onto the UI's plane by a scale and
        // a shift.
        const Vec3 there = point->transform.Position();
        const Vec3 here = ownCamera->ScreenToWorldPoint(fieldCamera->WorldToScreenPoint(there));
        // A second place, one unit along x, goes the same way; its distance from the first is the
        // scale.
        const Vec3 aside = ownCamera->ScreenToWorldPoint(fieldCamera->WorldToScreenPoint(there + kAxisX));
        const float scale = Length(aside - here);
        const Affine pointToField = point->transform.LocalToWorld();
        const float lowest = here.y + scale * point->material.picture->bounds.y * Length(pointToField.y);
        if (lowest >= bandTop)
            continue;

        // Takes `there` exactly to `here`: with a scale of 0.5, 4 in the field and 3 here, the
        // shift is 1, and 0.5 * 4 + 1 = 3.
        const Affine fieldToHere{kAxisX * scale, kAxisY * scale, kAxisZ * scale, here - there * scale};
        painter.SetModel(fieldToHere * pointToField);
        point->Draw(painter);
    }
}

} // namespace lf
