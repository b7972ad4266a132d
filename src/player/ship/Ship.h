#pragma once

#include "bullets/Missile2D.h"
#include "core/BaseObject.h"

namespace lf {

class BulletManager;
class CameraMover;
class EffectManager;
class FxSoundPlayer;
class GirlShoot;
class GrazeUI;
class InGameUI;
class SecondCollectionUI;
class SoulCollectDirection;
class SoulCountUI;
class Target2D;

// What the ships of both players have in common: the mode, the soul gauge, luck, invincibility, the
// knock-back and the lead-in of the second collection. None of its routines stops for the pause.
class Ship : public BaseObject {
public:
    static constexpr int MODE_STATE_NORMAL = 0;
    static constexpr int MODE_STATE_SOUL_COLLECT = 1;
    static constexpr int MODE_STATE_SECOND_COLLECT = 2;
    static constexpr int MODE_STATE_DEAD = 3;

    static constexpr int MOTION_WAIT = 0;
    static constexpr int MOTION_RIGHT = 1;
    static constexpr int MOTION_LEFT = 2;
    static constexpr int MOTION_SOUL_COL = 3;

    // A gauge point needs more than this many frames since the last one.
    static constexpr int GRAZE_FRAME = 3;

    int GetModeState() const { return Own().modeState; }
    bool IsDead() const { return GetModeState() == MODE_STATE_DEAD; }
    bool IsInvincible() const { return Own().isInvincible; }
    // Whether an enemy bullet that touched the ship now would be taken: its hit box collides and no
    // invincibility covers it. Not while it falls dead or rises back, nor behind a shield.
    bool CanBeHit() const;
    // The ship rises into the field at the start of a stage, not yet under its player's hand.
    virtual bool IsFlyingIn() const = 0;
    int SoulGauge() const { return Own().grazeCount; }

    virtual void SetAnimation(int motionIndex) = 0;
    // While stopped, the ship neither moves nor fires nor uses its skill.
    virtual void SetStopKey(bool isStop) = 0;

    // All runs of one ship share a counter: a new one restarts it, each adds to it, and the first to
    // pass its own limit ends them all. Stacking shields therefore burns them down faster.
    Routine StartInvincible(int invincibleTime);
    // The knock-back, 31 frames without keys.
    Routine StartDamageMotion();

protected:
    // What the common rules work on of a ship's own fields, which each ship names in its own way.
    struct Parts {
        int& modeState;
        int& grazeCount;    // the soul gauge
        int& nowGrazeFrame; // since the last gauge point
        int& shootFrame;
        int& shakeFrame; // of the lead-in
        bool& isInvincible;
        int& invincibleFrame;
        bool& isDamageMotion;
        int& damageMotionFrame;
        float& damageSpeed;
        Template& soulColEffect; // the shock wave with which the stronger shots begin and end
        Ref<GrazeUI>& soulGauge;
        Ref<GameObject>& shield;
        Ref<GameObject>& readyGlow;
        Ref<GirlShoot>& girlShoot; // absent while Zivuvir flies the ship
        Ref<BulletManager>& bulletManager;
        Ref<EffectManager>& effManager;
        Ref<CameraMover>& uiCamera;
        Ref<FxSoundPlayer>& sfxPlayer;
        Ref<InGameUI>& heroInfoUI;
        Ref<SoulCountUI>& soulCountUI;
        Ref<SoulCollectDirection>& soulCollectDrection;
        Ref<SecondCollectionUI>& secondColUI;
    };

    virtual Parts Own() = 0;
    Parts Own() const { return const_cast<Ship&>(*this).Own(); }

    static constexpr int kInvincibleFrames = 220;
    static constexpr int kLeadInFrames = 90;
    static constexpr int kDrainInterval = 5;
    static constexpr int kDrainCycle = 60;
    static constexpr int kVolleyInterval = 3;
    static constexpr int kHomingInterval = 30;

    void AddHitBox();
    // Finds the services and children, hides the shield and the glow, and takes the difficulty's luck.
    // Returns the difficulty.
    int SetUpShip();
    // Arms the girl; Zivuvir's lanterns are the ship's to put away.
    void BoardGirl(bool isCoopShip);

    // Whether a shot costs a life; it draws on the ship's luck.
    bool IsHurtBy(Missile2D::MissileType missileType) const;
    void Recoil();
    // Death's immediate part: keys, hit box, mode, and an end to any lead-in.
    void Perish();
    // A continue's immediate part: shield, mode and empty gauges.
    void Revive();
    // The ship has risen back into the field.
    void Rejoin();

    bool IsCollecting() const
    {
        return GetModeState() == MODE_STATE_SOUL_COLLECT || GetModeState() == MODE_STATE_SECOND_COLLECT;
    }
    bool IsHomingDue() const { return IsCollecting() && Own().shootFrame % kHomingInterval == 0; }
    void AnnounceGauge();
    void ShowReadyGlow();
    void BeginSoulCollection();
    // Enters the second collection; `leadIn` begins with `WaitOutLeadIn` and is cut short by death.
    void BeginSecondCollection(bool isCoopShip, Routine leadIn);
    Routine WaitOutLeadIn();
    void EndCollection();
    void PlaySecondColEffect();

    Ref<Target2D> thisTarget;
    int m_attackSoulColFrame = 0;
    int m_luckPoint = 95;

private:
    void HideReadyGlow();
    // Tells the girl's weapons of the mode, if she flies this ship.
    void UpdateGirlMode();

    RoutineId m_leadIn{};
};

} // namespace lf
