/*
 * Works out an object's pose through its chain of parents: a local point goes out through the
 * cached axes and then each parent, and a world point comes back by undoing the parents first.
 * Rotation and scale are the source, and the axes in `m_local` must be rebuilt whenever either
 * changes.
 */
#include "engine/scene/Transform.h"

namespace lf {
namespace {

Vec3 DivideOrZero(Vec3 v, Vec3 by)
{
    return {by.x != 0 ? v.x / by.x : 0, by.y != 0 ? v.y / by.y : 0, by.z != 0 ? v.z / by.z : 0};
}

} // namespace

void Transform::SetLocalScale(Vec3 scale)
{
    m_scale = scale;
    RebuildAxes();
}

void Transform::SetLocalRotation(Rotation rotation)
{
    m_rotation = rotation;
    RebuildAxes();
}

Rotation Transform::WorldRotation() const
{
    return m_parent ? m_parent->WorldRotation() * m_rotation : m_rotation;
}

void Transform::SetWorldRotation(Rotation rotation)
{
    SetLocalRotation(m_parent ? m_parent->WorldRotation().Inverse() * rotation : rotation);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees)
{
    const Rotation turn = Rotation::About(axis, degrees);
    SetPosition(point + turn * (Position() - point));
    SetWorldRotation(turn * WorldRotation());
}

Vec3 Transform::ToWorld(Vec3 localPoint) const
{
    const Vec3 inParent = m_local.Point(localPoint);
    return m_parent ? m_parent->ToWorld(inParent) : inParent;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const
{
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    // Undoes the pose backwards: offset, turn, then scale. With origin 2, no turn and scale 4, an
    // x of 10 gives (10 - 2) / 4 = 2.
    return DivideOrZero(m_rotation.Inverse() * (inParent - m_local.origin), m_scale);
}

void Transform::SetParent(const Transform* parent, bool keepWorldPose)
{
    // The world pose is read through the old parent, so this must come before `m_parent` changes.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const Rotation rotation = WorldRotation();
    m_parent = parent;
    if (keepWorldPose) {
        m_scale = parent ? DivideOrZero(scale, parent->WorldScale()) : scale;
        SetPosition(position);
        // Also rebuilds the axes, which the new `m_scale` still needs.
        SetWorldRotation(rotation);
    }
}

void Transform::RebuildAxes()
{
    m_local.x = m_rotation * kAxisX * m_scale.x;
    m_local.y = m_rotation * kAxisY * m_scale.y;
    m_local.z = m_rotation * kAxisZ * m_scale.z;
}

} // namespace lf
