#pragma once

#include "core/EnvValue.h"
#include "player/ship/Ship.h"
#include "player/ship/ShipPuppet.h"
#include "player/ship/Steering.h"
#include "player/shots/ZivuvirGuns.h"

namespace lf {

class CameraShake;
class CoopHero;
class GetGaugeEff;
class HeroControl;
class HeroSubOption;
class ScoreUI;
class SkeletonAnimation;
class ZivuvirBomb;

// Player 1's ship, flown by either hero. It reads no device, only the flags that `HeroControl` keeps,
// and ignores those until its fly-in has ended.
class Hero final : public Ship {
public:
    static constexpr int SECOND_SOUL_COL_STATE_NONE = 0;
    static constexpr int SECOND_SOUL_COL_STATE_ADD = 1;
    static constexpr int SECOND_SOUL_COL_STATE_FULL = 2;
    // Divides the speed along each axis on a diagonal.
    static constexpr float lowSpeed = Steering::lowSpeed;

    // The shock wave with which the stronger shots begin and end.
    Template secondColEffect;
    Ref<GetGaugeEff> m_getSoulGaugeEff;
    // On the same object; there from `Awake` on.
    Ref<HeroControl> control;

    // Flying and firing (Hero.cpp).
    Vec2 GetPosition() const { return transform.Position(); }
    // The gauge shows it as its ready label: the skill key now collects souls instead of bombing.
    bool IsGaugeFull() const { return grazeCount >= m_soulColGaugeMax; }
    void SetHeroKey(bool isStop) { isKeyStop = isStop; }
    void SetStopKey(bool isStop) override { SetHeroKey(isStop); }
    bool IsKeyStopped() const { return isKeyStop; }
    void SetAnimation(int motionIndex) override;
    void AnimationEnd(std::string_view clipName)
    {
        if (m_puppet.AnimationEnd(clipName))
            SetAnimation(MOTION_WAIT);
    }
    void HandleEvent(std::string_view eventName);
    void StartFirstPos();
    bool IsFlyingIn() const override { return isStartFirstPos; }
    void ProcessInput();
    void ProcessShoot();
    void ShootNormal();
    void ShootSlow();
    void SetFireStart(bool isVisible);
    void ShowPauseMenu();

    // Hits, death and continues (HeroLife.cpp).
    void Hit(Missile2D::MissileType missileType);
    // Holds fire and shields the ship while a boss blows up.
    void BossDeadInvincible();
    // Returns whether the last hit was fatal.
    bool StartDeadSequence();
    void StartDeadMotion();
    // Dead, and the fall is over.
    bool IsAwaitingContinue() const { return IsDead() && !isDeadMotion; }
    // Falling under the one-hit rule with a life left: the fall's end brings the next life by itself.
    bool IsFallingToNextLife() const;
    // With `isLifeTypeCountMode` it is the next life, which keeps the score; otherwise a fresh start.
    // Either ends a fall that is still under way, so the rise has the ship to itself.
    void StartContinue(bool isLifeTypeCountMode);

    // The gauges and the skill key (HeroSoul.cpp).
    // Offers a gauge point; one that comes too soon after the last is dropped.
    void AddGraze();
    void SecondSoulColAttackMode();
    void PorcessGraze();
    // Starts the second collection if the player can pay for it.
    void StartSecondCollect();
    void StartSecondSoulCollect();
    void StartBomb();

private:
    // Where the ship comes in when it shares the field.
    static constexpr float kCoopLane = -3.18f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnMessage(std::string_view message) override;
    Parts Own() override;

    void ReadRules();
    Routine ProcessFirstPos();
    void SteerByTouch();
    void SteerByKeys();
    void FireVolley();
    void ProcessSlowMode();
    void MoveOptions(int place);

    Routine ProcessDeadMotion();
    Routine ProcessContinueMotion();

    bool UsesSecondGauge() const;
    // Returns whether a point may be gained now, and if so shows its spark.
    bool TakeGaugePoint();
    void FillSecondGauge();
    void SetSecondGauge(int value);
    void ProcessSkillKey();
    void StartSoulCollect();
    // Returns whether there was a bomb to spend.
    bool SpendBomb();
    Routine SecondCollect();
    void EndSoulCollect();
    void EndStrongerShots();

    // The rules of this run.
    int heroIndex = EnvValue::HERO_INDEX_ZIVUVIR;
    int m_difficult = 1;
    int m_secondSoulColMode = 0;
    int m_lifeTypeMode = 0;
    int m_addGrazeMode = 0; // whether grazing or hurting enemies fills the gauge
    float m_soulColGaugeMax = 100;
    int m_soulGaugeUseValue = 1;

    int modeState = MODE_STATE_NORMAL;
    int motionState = MOTION_WAIT; // the way the ship banks; the "bomb" pose leaves it as it was
    int grazeCount = 0;            // the soul gauge
    int nowGrazeFrame = 0;         // since the last gauge point
    int shootFrame = 0;
    int shakeFrame = 0; // of the lead-in
    bool isInvincible = false;
    int invincibleFrame = 0;
    bool isDamageMotion = false;
    int damageMotionFrame = 0;
    float damageSpeed = 3;
    float speed = 5.6f;
    int optionState = 0;
    int m_secondSoulGauge = 0;
    int m_secondSoulColState = SECOND_SOUL_COL_STATE_NONE;
    bool isKeyStop = true;
    bool isSlowMode = false;
    bool isSuperBullet = false;         // the lead-in is over: the gauge drains and the lasers fire
    bool isReadySecondColldect = false; // the press that began the soul collection still lasts
    bool isStartFirstPos = false;
    float firstPosSpeed = 0;
    Vec3 heroPos{}; // where the fly-in, the fall and the rise put the ship
    bool isDeadMotion = false;
    RoutineId m_deadMotion{};
    bool isContinueMotion = false;
    int deadFrame = 0;
    bool isSoulColAniEnd = false; // the "bomb" pose has yet to end

    Ref<GrazeUI> grazeUI;
    Ref<GameObject> heroShiled;
    Ref<GameObject> soulColOkEff;
    Ref<GirlShoot> girlShoot; // absent while Zivuvir flies this ship
    Ref<BulletManager> bulletManager;
    Ref<EffectManager> effManager;
    Ref<CameraMover> uiCamera;
    Ref<FxSoundPlayer> sfxPlayer;
    Ref<InGameUI> ingameUI;
    Ref<SoulCountUI> spiritGem;
    Ref<SoulCollectDirection> soulCollectDrection;
    Ref<SecondCollectionUI> secondColUI;
    Ref<SkeletonAnimation> heroAni;
    ShipPuppet m_puppet{heroAni, isSoulColAniEnd};
    ZivuvirGuns m_guns;
    Ref<GameObject> fireStart1, fireStart2, fireStart3; // the muzzle flashes
    Ref<HeroSubOption> leftOption, rightOption;
    Ref<ZivuvirBomb> zivuvirBomb;
    Ref<CoopHero> m_coopHero; // absent outside co-op
    Ref<ScoreUI> scoreUI;
    Ref<CameraShake> cameraShake;
};

} // namespace lf
