#pragma once

#include "core/Util.h"
#include "stage/enemies/EnemyBase.h"

namespace lf {

// One frame's step of a hero's shot; `speed` is in units per frame.
inline Vec3 ShotStep(int dir, float speed)
{
    return {Util::GetCosValue(dir) * speed, Util::GetSinValue(dir) * speed, 0};
}

inline float DirBetween(const Transform& from, const Transform& to)
{
    const Vec3 start = from.Position(), end = to.Position();
    return Util::GetMoveDir(start.x, start.y, end.x, end.y);
}

// Turns a picture that is drawn facing up.
inline void PointAlong(Transform& transform, float dir)
{
    transform.SetAngle(dir - 90);
}

// A shot flies on while it is on or within these edges.
struct ShotBounds {
    float left, right, bottom, top;

    constexpr bool Contains(Vec3 p) const
    {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
};

// Where spent shots wait.
inline constexpr Vec3 kShotParking{999, 999, 0};

// Any one of the active enemies; absent when there is none.
Ref<GameObject> PickRandomEnemy();

} // namespace lf
