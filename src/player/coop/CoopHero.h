#pragma once

#include "player/ship/Ship.h"

#include <array>

namespace lf {

class CoopControl;
class CoopHeroMotion;
class CoopZivuvirShoot;
class Hero;
class HeroLaser;
class HeroSubOption;
class Util;
class ZivuvirBomb;

// Player 2's ship, flown by the hero that player 1 left. Its rules are always the plain ones: lives are
// hit points, grazing fills the gauge and a bomb pays for the second collection. Outside co-op it
// switches its object off.
class CoopHero final : public Ship {
public:
    static constexpr int FIRE_START_COUNT = 3;
    // Where the ship comes in.
    static constexpr float kLane = 2.9f;

    // The hero that player 1 did not choose.
    static int HeroIndex(int firstHeroIndex);

    // The shock wave with which the stronger shots begin and with which a soul mode ends.
    Template m_soulColEffect;
    // On the same object; there from `Awake` on.
    Ref<CoopControl> m_coopControl;

    void Init();
    // Whether the ship is set up and has had shots to fire.
    bool IsReady() const { return m_isReady; }
    void StartFirstPos();
    bool IsFlyingIn() const override;
    void SetAnimation(int motionIndex) override;
    void SetStopKey(bool isStop) override;
    void RenderGrazeUI(bool isShow);

    // One of these two is due in every frame in which the keys are live.
    void ShootBullet(bool isSlow);
    void StopBullet();
    void ShootGirl(bool isSlow);
    void ShootZivuvir(bool isSlow);

    // Offers a gauge point; one that comes too soon after the last is dropped.
    void AddGraze();
    void ProcessSoulGauge();
    // The skill key.
    void ShootSoulAttack();
    void StartSoulColMode();
    void StartSecondSoulColMode();
    void EndSoulColMode();
    void StartBomb();

    void Hit(Missile2D::MissileType missileType);
    // Returns whether the last hit was fatal.
    bool StartDeadSequence();
    void DeadSquenceEnd();
    // Does nothing during the fall; a living ship asks for the pause menu instead.
    void StartContinue();
    void ContinueEnd();

private:
    void Awake() override;
    void Start() override;
    Parts Own() override;

    Routine ProcessCoopHeroCoroutine();
    Routine SeoncdCollectCoroutine();
    void EndStrongerShots();
    void SpendBomb();

    bool m_isReady = false;
    int m_firstHeroIndex = 0; // player 1's hero
    int m_shootFrame = 0;
    int m_grazeCount = 0;
    int m_nowGrazeFrame = 0;
    int m_modeState = MODE_STATE_NORMAL;
    int m_invincibleFrame = 0;
    bool m_isInvincible = false;
    int m_shakeFrame = 0;
    bool m_isWaitSecondCollect = false; // the lead-in is over: the gauge drains
    bool m_isDamageMotion = false;
    int m_damageMotionFrame = 0;
    float m_damageSpeed = 3;
    bool m_isDeadSequenceEnd = false;

    Ref<Util> m_util;
    Ref<Hero> m_firstPlayer;
    Ref<BulletManager> m_bulletManager;
    Ref<EffectManager> m_effManager;
    Ref<CameraMover> m_uiCamera;
    Ref<FxSoundPlayer> m_sfxPlayer;
    Ref<SoulCollectDirection> m_soulCollectDrection;
    Ref<SecondCollectionUI> m_secondColUI;
    Ref<SoulCountUI> m_soulCountUI;
    Ref<ZivuvirBomb> m_bomb;
    Ref<InGameUI> m_heroInfoUI;
    Ref<GirlShoot> m_girlShoot;           // absent while Zivuvir flies this ship
    Ref<CoopZivuvirShoot> m_zivuvirShoot; // absent while the girl flies this ship
    Ref<CoopHeroMotion> m_heroMotion;
    Ref<GrazeUI> m_soulGauge;
    Ref<GameObject> m_shiled;
    Ref<GameObject> m_soulColReadyEffect;
    std::array<Ref<GameObject>, FIRE_START_COUNT> m_fireStart;
    Ref<HeroSubOption> m_leftOption, m_rightOption;
    Ref<HeroLaser> m_leftLaser, m_rightLaser, m_leftLaser2, m_rightLaser2;
};

} // namespace lf
