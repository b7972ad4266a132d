#pragma once

#include "engine/base/Math.h"

namespace lf {

class GameObject;

// The shot's side of a hit: what it is, and its box. Plain bullets derive from it; shots that are
// components hold one. `Target2D` is the other side.
class Missile2D {
public:
    enum class MissileType { HeroBullet, EnemyBullet, HeroSoulColBullet, HeroLaserBullet, HomingShot, Bomb };

    explicit Missile2D(MissileType type) : missileType(type) {}
    Missile2D(MissileType type, const GameObject& object) : missileType(type) { InitCollider(object); }
    virtual ~Missile2D() = default;

    // The hit test reads neither flag: each kind of shot decides when to ask.
    bool active = false;
    bool collision = true;
    Vec3 colliderOffset;
    Vec2 colliderSize{1, 1};
    int playerIndex = 0; // whose shot it is; the hit test does not ask
    MissileType missileType;

    // Takes the box of the object's collider, if it has one.
    void InitCollider(const GameObject& object);
    void InitCollider(float offsetX, float offsetY, float sizeX, float sizeY);
    void Reset();

    virtual void Update() {}
    virtual void Destroy() {}
};

using MissileType = Missile2D::MissileType;

} // namespace lf
