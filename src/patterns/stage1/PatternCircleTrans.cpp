/*
 * Fires nine arrows at a time, 40 degrees apart, from a point one kAxisX off its own position.
 */
#include "patterns/stage1/PatternCircleTrans.h"

namespace lf {

void PatternCircleTrans::FireDueVolleys()
{
    if (!Every(10))
        return;
    for (int dir = 0; dir < 360; dir += 40) {
        BulletBase& bullet = TakeBullet();
        bullet.SetBulletInfo2(BULLET_TYPE_CIRCLE, BULLET_BASE_PIC_ARROW, dir, 0.07f, 120, BULLET_TYPE_CIRCLE,
                              BULLET_BASE_PIC_ARROW, dir, 0.1f);
        // Three degrees a frame over the 120 frames of the first leg add up to 360, one full
        // circle.
        bullet.SetAddDir(-3, -1, 0);
        bullet.StartShoot(transform.Position() - kAxisX);
    }
}

} // namespace lf
