#pragma once

#include "bullets/Battlefield.h"
#include "bullets/BulletTypes.h"
#include "bullets/DrawBullets.h"
#include "bullets/Missile2D.h"
#include "bullets/Target2D.h"

#include <cstdint>

namespace lf {

// What both kinds of enemy bullet share: a place on the field, and a record of where and when it was
// last fired. A hit never ends one.
class HostileBullet : public Missile2D {
public:
    Vec3 Position() const { return {m_posVec, 0}; }
    Vec3 FiredFrom() const { return {m_firedFrom, 0}; }
    // By `Time::Frame`; -1 until it is first fired.
    std::int64_t FiredInFrame() const { return m_firedInFrame; }

protected:
    explicit HostileBullet(Battlefield& field) : Missile2D(MissileType::EnemyBullet), m_field(&field) {}

    void Launch(Vec3 pos);
    // Moves by the step, queues the quad and tests the ships' boxes. A size of 0 or less draws at 1.
    void Fly(int batch, float size, float heading);
    // The same at a whole number of degrees; here, so that the step just worked out need not be read
    // back from memory.
    void Fly(int batch, float size, int heading) { FlyAlong(batch, size, heading); }

    Battlefield* m_field;
    Vec2 m_posVec;
    Vec2 m_nextPosVec;

private:
    template <class Heading>
    void FlyAlong(int batch, float size, Heading heading);

    Vec2 m_firedFrom;
    std::int64_t m_firedInFrame = -1;
};

template <class Heading>
[[gnu::always_inline]] inline void HostileBullet::FlyAlong(int batch, float size, Heading heading)
{
    m_posVec += m_nextPosVec;
    // The pointed pictures are drawn tip down.
    DrawBullets::DrawBullet(m_posVec.x, m_posVec.y, size > 0 ? size : 1, batch, heading + Heading{180});
    if (Target2D* ship = Target2D::CheckForCollision(TargetType::Hero, Position(), *this)) {
        ship->Hit(missileType);
        m_field->ForgetShipPositions();
    }
}

} // namespace lf
