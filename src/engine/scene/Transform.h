#pragma once

#include "engine/base/Math.h"

namespace lf {

// Where an object stands, relative to its parent (local) or in the world.
class Transform {
public:
    Vec3 LocalPosition() const { return m_local.origin; }
    void SetLocalPosition(Vec3 position) { m_local.origin = position; }
    Vec3 Position() const { return m_parent ? m_parent->ToWorld(m_local.origin) : m_local.origin; }
    void SetPosition(Vec3 position) { m_local.origin = m_parent ? m_parent->ToLocal(position) : position; }

    // These keep the coordinates that they do not name.
    void SetLocalXY(Vec2 xy) { m_local.origin = {xy, m_local.origin.z}; }
    void SetXY(Vec2 xy) { SetPosition({xy, Position().z}); }
    void SetX(float x) { SetXY({x, Position().y}); }
    void SetY(float y) { SetXY({Position().x, y}); }

    // Moves along the world's axes.
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    // Moves along the object's own, turned axes.
    void Translate(Vec3 offset) { Move(WorldRotation() * offset); }

    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Rotation LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Rotation rotation);
    Rotation WorldRotation() const;
    void SetWorldRotation(Rotation rotation);
    // Sets the local rotation to a counter-clockwise turn in the screen's plane.
    void SetAngle(float degrees) { SetLocalRotation(Rotation::About(kAxisZ, degrees)); }
    // Turns about one of the object's own axes.
    void Rotate(Vec3 axis, float degrees) { SetLocalRotation(m_rotation * Rotation::About(axis, degrees)); }
    // Swings position and rotation about a line of the world.
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Affine LocalToWorld() const { return m_parent ? m_parent->LocalToWorld() * m_local : m_local; }
    Vec3 ToWorld(Vec3 localPoint) const;
    // Along an axis of scale 0 the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class GameObject;

    void SetParent(const Transform* parent, bool keepWorldPose);
    Vec3 WorldScale() const { return m_parent ? m_parent->WorldScale() * m_scale : m_scale; }
    void RebuildAxes();

    Affine m_local; // its axes follow the rotation and the scale
    Rotation m_rotation;
    Vec3 m_scale{1, 1, 1};
    const Transform* m_parent = nullptr;
};

} // namespace lf
