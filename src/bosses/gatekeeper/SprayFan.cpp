/*
 * Fires mirrored pairs of bullets every fifth frame and, from frame 90 on, widens the fan by 1.5
 * degrees a frame until `opening` reaches 81.
 */
#include "bosses/gatekeeper/SprayFan.h"

#include "bullets/BulletManager.h"

namespace lf {

void SprayFan::Step(BulletManager& bullets, Vec3 bossPosition, int frame)
{
    if (frame % 5 == 0) {
        for (int pair = 0; pair < pairs; ++pair) {
            // With `opening` at 0, pair 0 fires at 100 and 80 degrees, pair 1 at 109 and 71.
            const int fromUp = 10 + 9 * pair + static_cast<int>(opening);
            for (const int dir : {90 + fromUp, 90 - fromUp}) {
                BulletBase& bullet = bullets.GetBullet();
                bullet.SetSize(size, 0, 0);
                bullet.SetBulletInfo(BULLET_TYPE_DIR, pic, dir, 0.1f);
                bullet.StartShoot(bossPosition + kGatekeeperMuzzle);
            }
        }
    }
    if (frame >= 90 && opening < 80)
        opening += 1.5f;
}

} // namespace lf
