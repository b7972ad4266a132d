#pragma once

#include "engine/base/Math.h"

namespace lf {

class BulletManager;

// Each player has rings of their own, filled with their hero's bullets.
enum class ShotOwner { Player1, Player2 };

// One `HeroBullet` about to leave a gun.
struct HeroShot {
    Vec3 from;
    int dir = 90;
    float speed = 0; // units per frame
    bool isSoulShot = false;
    bool isShowEffect = false;

    // Does nothing while the ring is still empty.
    void Fire(BulletManager& bullets, ShotOwner owner) const;
};

} // namespace lf
