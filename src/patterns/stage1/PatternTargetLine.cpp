/*
 * Fires five arrows with the same first leg; after 30 frames each takes its own speed and a small
 * random offset from the aim.
 */
#include "patterns/stage1/PatternTargetLine.h"

#include "engine/base/Random.h"

namespace lf {

void PatternTargetLine::FireDueVolleys()
{
    if (!Every(30))
        return;
    for (const float speed : {0.06f, 0.07f, 0.08f, 0.09f, 0.1f}) {
        BulletBase& bullet = TakeBullet();
        bullet.SetBulletInfo2(BULLET_TYPE_TARGET, BULLET_BASE_PIC_ARROW, 0, 0.08f, 30, BULLET_TYPE_TARGET,
                              BULLET_BASE_PIC_ARROW, Random::Below(-5, 5), speed);
        bullet.StartShoot(transform.Position());
    }
}

} // namespace lf
