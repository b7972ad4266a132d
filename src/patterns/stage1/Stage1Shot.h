#pragma once

#include "bullets/BulletBase.h"
#include "bullets/BulletManager.h"

namespace lf {

// A first-stage bullet that flies one way for its whole life.
struct Stage1Shot {
    int type = BULLET_TYPE_DIR;
    int pic = BULLET_BASE_PIC_PLAIN;
    int dir = 0; // of an aimed shot, beside the aim
    float speed = 0;
    float size = 1;

    void FireFrom(Vec3 origin, BulletManager& bullets) const
    {
        BulletBase& bullet = bullets.GetBullet();
        bullet.SetSize(size, 0, 0);
        bullet.SetBulletInfo(type, pic, dir, speed);
        bullet.StartShoot(origin);
    }
};

} // namespace lf
