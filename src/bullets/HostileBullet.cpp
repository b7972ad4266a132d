/*
 * Starts a shot by storing its place, origin and frame, then steps it through the shared
 * `FlyAlong`.
 */
#include "bullets/HostileBullet.h"

#include "engine/scene/Time.h"

namespace lf {

void HostileBullet::Launch(Vec3 pos)
{
    m_posVec = m_firedFrom = pos;
    m_firedInFrame = Time::Frame();
    active = true;
    collision = true;
}

void HostileBullet::Fly(int batch, float size, float heading)
{
    FlyAlong(batch, size, heading);
}

} // namespace lf
