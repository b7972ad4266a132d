#pragma once

#include "core/BaseObject.h"
#include "player/shots/ZivuvirGuns.h"

namespace lf {

// Zivuvir's volleys for player 2's ship. `state` is that ship's mode.
class CoopZivuvirShoot final : public BaseObject {
public:
    // The lasers of the second collection join the volleys.
    bool isSuperBullet = false;

    void Init() {}
    void SetSuperBullet(bool isSuperShootMode) { isSuperBullet = isSuperShootMode; }
    void ShootNormal(int state) { m_guns.ShootNormal(state, isSuperBullet); }
    void ShootSlow(int state) { m_guns.ShootSlow(state, isSuperBullet); }
    void ShootHoming() { m_guns.ShootHoming(); }
    void SwitchLasersOff() { m_guns.SwitchLasersOff(); }

private:
    void Start() override { m_guns.Mount(gameObject, ShotOwner::Player2); }

    ZivuvirGuns m_guns;
};

} // namespace lf
