#pragma once

#include "engine/base/Ref.h"
#include "player/shots/HeroShot.h"

#include <array>

namespace lf {

class FxSoundPlayer;
class GameObject;
class HeroLaser;

// Zivuvir's weapons on either ship: the fan of seven, the four lasers and the ring of homing shots.
// The ship keeps the cadence.
class ZivuvirGuns {
public:
    void Mount(GameObject& ship, ShotOwner owner);

    // `mode` is the ship's; the lasers fire only in the second collection, and with `isSuperBullet`.
    void ShootNormal(int mode, bool isSuperBullet);
    void ShootSlow(int mode, bool isSuperBullet);
    void ShootHoming();
    void SwitchLasersOff();

    struct Spread;

private:
    void Shoot(const Spread& spread, int mode, bool isSuperBullet);
    void PlaceLasers(const Spread& spread);
    void ShootLasers(const Spread& spread);

    // Inner left, outer left, inner right, outer right.
    std::array<Ref<HeroLaser>, 4> Lasers() const;

    ShotOwner m_owner = ShotOwner::Player1;
    const Spread* m_laserSpread = nullptr; // the one that the outer lasers stand in
    Ref<GameObject> m_ship;
    Ref<BulletManager> bulletManager;
    Ref<FxSoundPlayer> m_sounds;
    Ref<HeroLaser> leftLaser, rightLaser, leftLaser2, rightLaser2; // the second ones are the outer ones
};

} // namespace lf
