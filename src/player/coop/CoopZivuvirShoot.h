#pragma once

#include "core/BaseObject.h"
#include "core/EnvValue.h"
#include "player/shots/ZivuvirGuns.h"

namespace lf {

// Zivuvir's volleys for player 2's ship. `state` is that ship's mode.
class CoopZivuvirShoot final : public BaseObject {
public:
    static constexpr int MODE_STATE_NORMAL = EnvValue::HERO_STATE_NORMAL;
    static constexpr int MODE_STATE_SOUL_COLLECT = EnvValue::HERO_STATE_SOUL_COL;
    static constexpr int MODE_STATE_SECOND_COLLECT = EnvValue::HERO_STATE_SECOND_SOUL_COL;
    static constexpr int MODE_STATE_DEAD = EnvValue::HERO_STATE_DEAD;

    // The lasers of the second collection join the volleys.
    bool isSuperBullet = false;

    void Init() {}
    void SetSuperBullet(bool isSuperShootMode) { isSuperBullet = isSuperShootMode; }
    void ShootNormal(int state)
    {
        modeState = state;
        m_guns.ShootNormal(modeState, isSuperBullet);
    }
    void ShootSlow(int state)
    {
        modeState = state;
        m_guns.ShootSlow(modeState, isSuperBullet);
    }
    void ShootHoming() { m_guns.ShootHoming(); }
    void SwitchLasersOff() { m_guns.SwitchLasersOff(); }

private:
    void Start() override { m_guns.Mount(gameObject, ShotOwner::Player2); }

    ZivuvirGuns m_guns;
    int modeState = MODE_STATE_NORMAL; // the ship's, with the last volley
};

} // namespace lf
