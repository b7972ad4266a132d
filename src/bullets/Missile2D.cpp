/*
 * Fills in a shot's box, from a collider or plain numbers, and puts its flags back to their
 * defaults.
 */
#include "bullets/Missile2D.h"

#include "engine/physics/BoxCollider2D.h"

namespace lf {

void Missile2D::InitCollider(const GameObject& object)
{
    // Without a collider the box keeps its earlier values.
    if (const Ref<BoxCollider2D> box = object.GetComponent<BoxCollider2D>())
        InitCollider(box->offset.x, box->offset.y, box->size.x, box->size.y);
}

void Missile2D::InitCollider(float offsetX, float offsetY, float sizeX, float sizeY)
{
    colliderOffset = {offsetX, offsetY, 0};
    colliderSize = {sizeX, sizeY};
}

void Missile2D::Reset()
{
    active = false;
    collision = true;
}

} // namespace lf
