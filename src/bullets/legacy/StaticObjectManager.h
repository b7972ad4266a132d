#pragma once

#include "bullets/Battlefield.h"
#include "bullets/SEBullet.h"
#include "core/Ring.h"
#include "engine/scene/Scene.h"

namespace lf {

// Lets an object that outlives its scene own a pattern bullet, which meets each new scene afresh.
class SEBulletCarrier final : public Component {
public:
    SEBullet& Bullet();

private:
    // The ships move between the steps of the bullet, which its taker makes.
    void Update() override { m_field.ForgetShipPositions(); }

    Battlefield m_field;
    SEBullet m_bullet{m_field};
};

// A ring of pattern bullets that is built once in a process and survives scene loads. Whoever takes a
// bullet from it must step it.
class StaticObjectManager final : public Component {
public:
    // Carries an `SEBulletCarrier`.
    Template SEBulletObj;

    void CreateStaticObject();
    // Null while the ring is empty.
    SEBullet* GetSEBullet();
    // The ring's position.
    static int m_seBulletIndex() { return SEBulletList.Position(); }

private:
    Routine CreateSEBullet();

    static inline Ring<Ref<SEBulletCarrier>> SEBulletList;
};

} // namespace lf
