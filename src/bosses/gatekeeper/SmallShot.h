#pragma once

#include "bullets/BulletManager.h"

namespace lf {

// One of the gatekeeper's small bullets of a single stage.
struct SmallShot {
    int type = BULLET_TYPE_DIR;
    int pic = BULLET_BASE_PIC_PLAIN;
    int dir = 0;
    float speed = 0;
};

inline constexpr float kSmallShotSize = 0.8f;

inline void Fire(BulletManager& bullets, Vec3 from, const SmallShot& shot)
{
    BulletBase& bullet = bullets.GetBullet();
    bullet.SetSize(kSmallShotSize, 0, 0);
    bullet.SetBulletInfo(shot.type, shot.pic, shot.dir, shot.speed);
    bullet.StartShoot(from);
}

} // namespace lf
