#pragma once

#include "core/EnvValue.h"
#include "core/Pausable.h"
#include "player/shots/HeroShot.h"

#include <array>

namespace lf {

class Funnel;
class GirlSubBullet;

// The girl's weapons on either ship: a stream of three, drones that aim for themselves, and the
// sub-shot, a pair of wings that unfolds around her and then flies at the enemy.
class GirlShoot final : public Pausable {
public:
    static constexpr int GIRL_SUB_BULLET_COUNT = 100;
    static constexpr int SUB_BULLET_CIRCLE = 20; // on the arc of a wing
    static constexpr int SUB_BULLET_SIDE = 30;   // on its straight part
    static constexpr int SOUL_COL_FUNNEL_MAX_NUM = 4;

    // The values of `modeState`: the mode of the ship that she flies.
    static constexpr int MODE_STATE_NORMAL = EnvValue::HERO_STATE_NORMAL;
    static constexpr int MODE_STATE_SOUL_COLLECT = EnvValue::HERO_STATE_SOUL_COL;
    static constexpr int MODE_STATE_SECOND_COLLECT = EnvValue::HERO_STATE_SECOND_SOUL_COL;
    static constexpr int MODE_STATE_DEAD = EnvValue::HERO_STATE_DEAD;

    // The types of sub-shot.
    static constexpr int kShortWings = 0;
    static constexpr int kFullWings = 1;

    Template funnel;

    // Makes the drones; nothing else works before it.
    void InitGirlShoot(bool isCoopPlayer);
    // One of `MODE_STATE_*`.
    void SetHeroMode(int mode);

    void ShootNormal() { Shoot(ShotOwner::Player1); }
    void ShootSlow();
    void ShootCoopNormal() { Shoot(ShotOwner::Player2); }
    void ShootCoopSlow();

    // During another sub-shot, full wings wait their turn and short ones are dropped.
    void StartSubShoot(int type);

private:
    enum class SubShootState { Gather, Spread, Hold };

    void Awake() override;
    void Update() override;

    void Shoot(ShotOwner owner);
    void SendOptionsOut();

    void Gather();
    void Spread();
    void Hold();
    void LayOutWings();

    int modeState = MODE_STATE_NORMAL;
    Ref<BulletManager> bulletManager;
    Ref<Funnel> leftOption, rightOption;
    std::array<Ref<Funnel>, SOUL_COL_FUNNEL_MAX_NUM> soulColFunnel;

    std::array<Ref<GirlSubBullet>, GIRL_SUB_BULLET_COUNT> girlSubBulletList;
    SubShootState subShootState = SubShootState::Gather;
    int subShootType = kShortWings;
    int activeSubBulletIndex = 0; // pairs shown so far
    int waitSubShootFrame = 0;
    bool isSubBulletStart = false;
    bool m_isWaitSecondShoot = false;
};

} // namespace lf
