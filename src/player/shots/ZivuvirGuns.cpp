/*
 * Turns each order to shoot into bullets drawn from the BulletManager, with two constant tables
 * for the fast and the slow pattern. Both patterns go through Shoot, which fires the seven
 * barrels, moves the outer emitters when the table has changed, and then fires the lasers if the
 * mode allows. Mount has to come first, as it finds the ship's emitters and the services that the
 * other methods use without a check.
 */
#include "player/shots/ZivuvirGuns.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/audio/FxSoundPlayer.h"
#include "player/shots/HeroLaser.h"
#include "player/shots/HeroLaserBullet.h"
#include "player/shots/HomingShot.h"

namespace lf {

struct ZivuvirGuns::Spread {
    struct Barrel {
        float x;
        int dir;
    };

    Barrel barrels[7]; // the hero's three, then the lanterns' four
    int laserDirs[4];
    Vec2 outerLeftLaser, outerRightLaser;
};

namespace {

// Indexes both `laserDirs` and the array from Lasers, so the three must keep one order.
enum Laser { kInnerLeft, kOuterLeft, kInnerRight, kOuterRight };

// Flying fast sweeps the field; flying slowly brings everything to bear on one enemy.
constexpr ZivuvirGuns::Spread kWide{
    .barrels = {{0, 90}, {0.3f, 85}, {-0.3f, 95}, {1, 80}, {1.3f, 70}, {-1, 100}, {-1.3f, 110}},
    .laserDirs = {95, 95, 85, 85},
    .outerLeftLaser = {-2.1f, -0.11f},
    .outerRightLaser = {2.1f, -0.11f},
};
// The lanterns' shots lean inwards: the one at 0.7 to the right leaves at 92, two degrees left of
// straight up.
constexpr ZivuvirGuns::Spread kNarrow{
    .barrels = {{0, 90}, {0.2f, 90}, {-0.2f, 90}, {0.7f, 92}, {1, 92}, {-0.7f, 88}, {-1, 88}},
    .laserDirs = {95, 90, 85, 90},
    .outerLeftLaser = {-0.76f, 0.4f},
    .outerRightLaser = {0.8f, 0.4f},
};

constexpr int kCentreBarrels = 3;
constexpr float kMuzzleY = 0.5f;
constexpr float kShotSpeed = 0.3f;

// Leans an emitter the way its bullets fly.
void Aim(HeroLaser& laser, int dir)
{
    // Straight up is 90, so 95 becomes a swing of 5 and 85 one of -5.
    laser.SetRotate(static_cast<float>(dir - 90));
}

} // namespace

void ZivuvirGuns::Mount(GameObject& ship, ShotOwner owner)
{
    m_ship = ship;
    m_owner = owner;
    bulletManager = Find<BulletManager>("GameManager");
    m_sounds = Find<FxSoundPlayer>("SFXPlayer");
    leftLaser = ship.FindChild<HeroLaser>("ZivuvirLShootLeft1");
    rightLaser = ship.FindChild<HeroLaser>("ZivuvirLShootRight1");
    leftLaser2 = ship.FindChild<HeroLaser>("ZivuvirLShootLeft2");
    rightLaser2 = ship.FindChild<HeroLaser>("ZivuvirLShootRight2");
    PlaceLasers(kWide);
}

std::array<Ref<HeroLaser>, 4> ZivuvirGuns::Lasers() const
{
    return {leftLaser, leftLaser2, rightLaser, rightLaser2};
}

void ZivuvirGuns::ShootNormal(int mode, bool isSuperBullet)
{
    Shoot(kWide, mode, isSuperBullet);
}

void ZivuvirGuns::ShootSlow(int mode, bool isSuperBullet)
{
    Shoot(kNarrow, mode, isSuperBullet);
}

void ZivuvirGuns::Shoot(const Spread& spread, int mode, bool isSuperBullet)
{
    const bool isSecondCollection = mode == EnvValue::HERO_STATE_SECOND_SOUL_COL;
    for (int fired = 0; const Spread::Barrel& barrel : spread.barrels) {
        const HeroShot shot{.from = m_ship->transform.Position() + Vec3(barrel.x, kMuzzleY, 0),
                            .dir = barrel.dir,
                            .speed = kShotSpeed,
                            .isSoulShot = mode != EnvValue::HERO_STATE_NORMAL,
                            .isShowEffect = isSecondCollection && fired < kCentreBarrels};
        shot.Fire(*bulletManager, m_owner);
        ++fired;
    }
    // Compares addresses, not contents, which works because the two tables are constants that live
    // as long as the program.
    if (m_laserSpread != &spread)
        PlaceLasers(spread);
    if (isSecondCollection && isSuperBullet)
        ShootLasers(spread);
}

void ZivuvirGuns::PlaceLasers(const Spread& spread)
{
    m_laserSpread = &spread;
    // Placed first, as the swing about the pivot also moves the emitter; placed afterwards, it
    // would lose that shift.
    leftLaser2->transform.SetLocalXY(spread.outerLeftLaser);
    rightLaser2->transform.SetLocalXY(spread.outerRightLaser);
    Aim(*leftLaser2, spread.laserDirs[kOuterLeft]);
    Aim(*rightLaser2, spread.laserDirs[kOuterRight]);
}

void ZivuvirGuns::ShootLasers(const Spread& spread)
{
    const std::array<Ref<HeroLaser>, 4> lasers = Lasers();
    // The four are switched together, so the inner left one answers for all.
    if (!leftLaser->IsLaserActive()) {
        for (const Ref<HeroLaser>& laser : lasers)
            laser->SetActiveObject(true);
        // Both tables give the inner pair 95 and 85, so a change of pattern needs no new aim for
        // them.
        Aim(*leftLaser, spread.laserDirs[kInnerLeft]);
        Aim(*rightLaser, spread.laserDirs[kInnerRight]);
    }
    for (const Laser laser : {kInnerLeft, kOuterLeft, kInnerRight, kOuterRight}) {
        if (const Ref<HeroLaserBullet> bullet = bulletManager->GetLaserBullet()) {
            bullet->gameObject.SetActive(true);
            bullet->SetBulletInfo(spread.laserDirs[laser], kShotSpeed, lasers[laser]->transform.Position());
        }
    }
}

void ZivuvirGuns::ShootHoming()
{
    m_sounds->PlayFxSound(FxSoundPlayer::HOMING_SHOT);
    // Eight shots, at 0, 45 and so on to 315; one that the manager cannot supply is skipped.
    for (float dir = 0; dir < 360; dir += 45) {
        if (const Ref<HomingShot> shot = bulletManager->GetHomingShot())
            shot->StartLockOnLaser(m_ship->transform.Position(), dir);
    }
}

void ZivuvirGuns::SwitchLasersOff()
{
    if (!leftLaser->IsLaserActive())
        return;
    for (const Ref<HeroLaser>& laser : Lasers())
        laser->SetActiveObject(false);
}

} // namespace lf
