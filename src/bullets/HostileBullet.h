#pragma once

#include "bullets/BulletTypes.h"
#include "bullets/Missile2D.h"

#include <cstdint>

namespace lf {

class Battlefield;

// What both kinds of enemy bullet share: a place on the field, and a record of where and when it was
// last fired. A hit never ends one.
class HostileBullet : public Missile2D {
public:
    Vec3 Position() const { return {m_position, 0}; }
    Vec3 FiredFrom() const { return {m_firedFrom, 0}; }
    // By `Time::Frame`; -1 until it is first fired.
    std::int64_t FiredInFrame() const { return m_firedInFrame; }

protected:
    explicit HostileBullet(Battlefield& field) : Missile2D(MissileType::EnemyBullet), m_field(&field) {}

    void Launch(Vec3 pos);
    // Moves by the step, queues the quad and tests the ships' boxes. A size of 0 or less draws at 1.
    void Fly(int batch, float size, float heading);

    Battlefield* m_field;
    Vec2 m_position;
    Vec2 m_step;

private:
    Vec2 m_firedFrom;
    std::int64_t m_firedInFrame = -1;
};

} // namespace lf
