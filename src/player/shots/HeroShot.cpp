/*
 * Chooses one of four rings by owner and by kind of shot and launches the bullet it hands out;
 * with no bullet, the shot is dropped silently.
 */
#include "player/shots/HeroShot.h"

#include "bullets/BulletManager.h"
#include "player/shots/HeroBullet.h"

namespace lf {

void HeroShot::Fire(BulletManager& bullets, ShotOwner owner) const
{
    HeroBullet* bullet = nullptr;
    if (owner == ShotOwner::Player1)
        bullet = isSoulShot ? bullets.GetSoulColBullet() : bullets.GetHeroBullet();
    else
        bullet = isSoulShot ? bullets.GetCoopSoulColBullet() : bullets.GetCoopHeroBullet();
    if (!bullet)
        return;
    bullet->active = true;
    bullet->SetBulletInfo(dir, speed, from, isShowEffect);
}

} // namespace lf
