/*
 * Keeps a wrapped object either in use or parked, with `active` telling which. Taking it into use
 * does not bring it back from `OFFSCREEN`, so `SetPosition` has to place it, before or after
 * `SetActive(true)`.
 */
#include "core/legacy/PooledGameObject.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"

namespace lf {

PooledGameObject::PooledGameObject(GameObject& object) : m_object(object)
{
    Park();
    lf::Destroy(object.GetComponent<Rigidbody2D>());
    lf::Destroy(object.GetComponent<BoxCollider2D>());
}

void PooledGameObject::SetPosition(float x, float y, float z)
{
    posCache = {x, y, z};
    m_object->transform.SetPosition(posCache);
}

void PooledGameObject::SetActive(bool isInUse)
{
    // A repeated call changes nothing, so `willCollide` keeps a value set separately in between.
    if (isInUse == active)
        return;
    active = isInUse;
    SetWillCollide(isInUse);
    if (isInUse)
        m_object->SetActive(true);
    else
        Park();
}

void PooledGameObject::Destroy()
{
    lf::Destroy(m_object);
}

void PooledGameObject::Park()
{
    m_object->transform.SetPosition(OFFSCREEN);
    m_object->SetActive(false);
}

} // namespace lf
