#include "bullets/HostileBullet.h"

#include "bullets/Battlefield.h"

#include "bullets/DrawBullets.h"
#include "bullets/Target2D.h"
#include "engine/scene/Time.h"

namespace lf {

void HostileBullet::Launch(Vec3 pos)
{
    m_position = m_firedFrom = pos;
    m_firedInFrame = Time::Frame();
    active = true;
    collision = true;
}

void HostileBullet::Fly(int batch, float size, float heading)
{
    m_position += m_step;
    // The pointed pictures are drawn tip down.
    DrawBullets::DrawBullet(m_position.x, m_position.y, size > 0 ? size : 1, batch, heading + 180);
    if (Target2D* ship = Target2D::CheckForCollision(TargetType::Hero, Position(), *this)) {
        ship->Hit(missileType);
        m_field->ForgetShipPositions();
    }
}

} // namespace lf
