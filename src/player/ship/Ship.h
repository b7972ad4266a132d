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

    // The shock wave with which the stronger shots begin and end.
    Template secondColEffect;

    int GetModeState() const { return modeState; }
    bool IsDead() const { return modeState == MODE_STATE_DEAD; }
    bool IsInvincible() const { return isInvincible; }
    int SoulGauge() const { return grazeCount; }

    virtual void SetAnimation(int motionIndex) = 0;
    // While stopped, the ship neither moves nor fires nor uses its skill.
    virtual void SetStopKey(bool isStop) = 0;

    // All runs of one ship share a counter: a new one restarts it, each adds to it, and the first to
    // pass its own limit ends them all. Stacking shields therefore burns them down faster.
    Routine StartInvincible(int invincibleTime);
    // The knock-back, 31 frames without keys.
    Routine StartDamageMotion();

protected:
    static constexpr int kInvincibleFrames = 220;
    static constexpr int kLeadInFrames = 90;
    static constexpr int kDrainInterval = 5;
    static constexpr int kDrainCycle = 60;
    static constexpr int kVolleyInterval = 3;
    static constexpr int kHomingInterval = 30;

    void AddHitBox();
    // Finds the services and children, hides the shield and the glow, and takes the difficulty's luck.
    void SetUpShip();
    // Swaps Zivuvir's lanterns for the girl's weapons.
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
        return modeState == MODE_STATE_SOUL_COLLECT || modeState == MODE_STATE_SECOND_COLLECT;
    }
    bool IsHomingDue() const { return IsCollecting() && shootFrame % kHomingInterval == 0; }
    void AnnounceGauge();
    void ShowReadyGlow();
    void BeginSoulCollection();
    // Enters the second collection; `leadIn` begins with `WaitOutLeadIn` and is cut short by death.
    void BeginSecondCollection(bool isCoopShip, Routine leadIn);
    Routine WaitOutLeadIn();
    void EndCollection();
    void PlaySecondColEffect();

    int modeState = MODE_STATE_NORMAL;
    int grazeCount = 0;    // the soul gauge
    int nowGrazeFrame = 0; // since the last gauge point
    int m_attackSoulColFrame = 0;
    int shootFrame = 0;
    int shakeFrame = 0; // of the lead-in

    Ref<Target2D> thisTarget;
    Ref<GameObject> soulColOkEff;
    Ref<GrazeUI> grazeUI;
    Ref<GirlShoot> girlShoot; // absent while Zivuvir flies this ship
    Ref<BulletManager> bulletManager;
    Ref<CameraMover> uiCamera;
    Ref<FxSoundPlayer> sfxPlayer;
    Ref<InGameUI> ingameUI;

private:
    void HideReadyGlow();
    // Tells the girl's weapons of the mode, if she flies this ship.
    void UpdateGirlMode();

    Ref<GameObject> heroShiled;
    Ref<EffectManager> effManager;
    Ref<SoulCountUI> spiritGem;
    Ref<SoulCollectDirection> soulCollectDrection;
    Ref<SecondCollectionUI> secondColUI;
    RoutineId m_leadIn{};
    bool isInvincible = false;
    int invincibleFrame = 0;
    int m_luckPoint = 95;
};

} // namespace lf
