/*
 * Carries out the rules common to the ships by working through Own(), which hands back references
 * to the fields of the concrete ship. A hit leads to Recoil, or to Perish, after which Revive
 * restores the mode and Rejoin the keys and the hit box. The collections run from
 * BeginSoulCollection or BeginSecondCollection to EndCollection, and each change of mode is passed
 * on to the girl's weapons and the soul count. The mode is written first in these steps, because
 * the calls that follow read it.
 */
#include "player/ship/Ship.h"

#include "bullets/BulletManager.h"
#include "bullets/Target2D.h"
#include "bullets/effects/EffectManager.h"
#include "core/Difficulty.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraMover.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "engine/base/Random.h"
#include "player/girl/GirlShoot.h"
#include "player/hud/GrazeUI.h"
#include "player/hud/InGameUI.h"
#include "player/hud/SecondCollectionUI.h"
#include "player/hud/SoulCollectDirection.h"
#include "player/hud/SoulCountUI.h"

namespace lf {
namespace {

// A roll from 0 to 99 above this forgives a hit: nine in a hundred on easy, none on extreme.
constexpr PerDifficulty<int> kLuck{.easy = 90, .normal = 95, .hard = 97, .extreme = 99};

constexpr int kKnockBackFrames = 31;
constexpr float kKnockBackSpeed = 3;
constexpr float kKnockBackFloor = -3.9f;
constexpr int kPoseFrame = 40; // of the lead-in

} // namespace

// Has to come before SetUpShip, which only looks the hit box up. Calling it again adds no second
// one.
void Ship::AddHitBox()
{
    if (!GetComponent<Target2D>())
        gameObject.AddComponent<Target2D>(Target2D::TargetType::Hero);
}

int Ship::SetUpShip()
{
    // The struct is const but its members are references, so assigning through it writes the
    // ship's own fields.
    const Parts own = Own();
    thisTarget = GetComponent<Target2D>();
    own.soulGauge = FindChild<GrazeUI>("GrazeUI");
    own.shield = FindChild("HeroShield");
    own.readyGlow = FindChild("GrazeWidthEff");
    own.bulletManager = Find<BulletManager>("GameManager");
    own.effManager = Find<EffectManager>("GameManager");
    own.uiCamera = Find<CameraMover>("GameManager");
    own.sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    own.heroInfoUI = Find<InGameUI>("InGameUI");
    own.soulCountUI = Find<SoulCountUI>("SoulCount");
    own.soulCollectDrection = Find<SoulCollectDirection>("SoulCollectMode");
    own.secondColUI = Find<SecondCollectionUI>("SecondCollectionUI");

    own.shield->SetActive(false);
    own.readyGlow->SetActive(false);

    const int difficulty = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    // A stored value outside the known difficulties leaves m_luckPoint at its default of 95.
    if (difficulty >= DIFFICULTY_EASY && difficulty <= DIFFICULTY_EXTREME)
        m_luckPoint = kLuck.At(difficulty);
    CustomPlayerPrefs::SetInt(PrefKey::CONTINUESUSED, 0);
    return difficulty;
}

void Ship::BoardGirl(bool isCoopShip)
{
    Ref<GirlShoot>& girlShoot = Own().girlShoot;
    girlShoot = GetComponent<GirlShoot>();
    girlShoot->InitGirlShoot(isCoopShip);
}

void Ship::UpdateGirlMode()
{
    const Parts own = Own();
    if (own.girlShoot)
        own.girlShoot->SetHeroMode(own.modeState);
}

bool Ship::CanBeHit() const
{
    return !IsInvincible() && thisTarget && thisTarget->IsCollisionEnabled();
}

bool Ship::IsHurtBy(Missile2D::MissileType missileType) const
{
    // The roll comes after the cheaper tests, and each call rolls anew, so one bullet should be
    // asked about once. With a luck of 90 the rolls 0 to 90 hurt and 91 to 99 forgive; with 99 no
    // roll forgives.
    return missileType == Missile2D::MissileType::EnemyBullet && !IsInvincible() && Own().bulletManager &&
           Random::Below(0, 100) <= m_luckPoint;
}

void Ship::Recoil()
{
    Own().bulletManager->HideBullet(0);
    // Both routines run side by side: the keys come back after 31 frames, while the shield is
    // given 220.
    StartRoutine(StartDamageMotion());
    StartRoutine(StartInvincible(kInvincibleFrames));
}

Routine Ship::StartDamageMotion()
{
    const Parts own = Own();
    SetStopKey(true);
    own.isDamageMotion = true;
    while (own.isDamageMotion) {
        co_await NextFrame();
        ++own.damageMotionFrame;
        // From a speed of 3, losing 0.1 a frame, the push has faded to about 0 after 30 steps,
        // just as the 31 frames run out. At the floor the ship stops sinking and the speed stays
        // as it is, but the frames still count.
        if (transform.Position().y > kKnockBackFloor) {
            transform.Move({0, -own.damageSpeed * Time::Delta(), 0});
            own.damageSpeed -= 0.1f;
        }
        if (own.damageMotionFrame >= kKnockBackFrames) {
            own.isDamageMotion = false;
            SetStopKey(false);
            // The counter and the speed are not set at the start of a run, so they must be
            // restored here for the next one.
            own.damageMotionFrame = 0;
            own.damageSpeed = kKnockBackSpeed;
        }
    }
}

Routine Ship::StartInvincible(int invincibleTime)
{
    const Parts own = Own();
    own.isInvincible = true;
    own.invincibleFrame = 0;
    own.shield->SetActive(true);
    while (own.isInvincible) {
        co_await NextFrame();
        // A limit of 220 ends on the 221st count. Two runs begun together add two a frame, so the
        // shield drops after 111 frames.
        if (++own.invincibleFrame > invincibleTime) {
            own.isInvincible = false;
            own.shield->SetActive(false);
        }
    }
}

void Ship::Perish()
{
    const Parts own = Own();
    // A lead-in left running would double the soul count and start the second collection for a
    // dead ship.
    StopRoutine(m_leadIn);
    // Death does not pass through EndCollection, so the shaking begun by a collection is stopped
    // here. The soul count is left alone until Revive ends its collection.
    own.uiCamera->ShakeOff();
    SetStopKey(true);
    own.modeState = MODE_STATE_DEAD;
    thisTarget->EnableCollision(false);
}

void Ship::Revive()
{
    const Parts own = Own();
    // Must precede UpdateGirlMode, which forwards this value, and EndSoulCollect, which in co-op
    // looks at the modes of both ships. The keys and the hit box stay off until Rejoin.
    own.modeState = MODE_STATE_NORMAL;
    UpdateGirlMode();
    StartRoutine(StartInvincible(kInvincibleFrames));
    own.shootFrame = 0;
    own.grazeCount = 0;
    own.soulGauge->SetGrazeGauge(0);
    own.soulGauge->SetSecondSoulGague(0);
    HideReadyGlow();
    own.soulCountUI->EndSoulCollect();
    CustomPlayerPrefs::SetInt(PrefKey::CONTINUESUSED, 1);
}

void Ship::Rejoin()
{
    SetStopKey(false);
    thisTarget->EnableCollision(true);
    Own().bulletManager->HideBullet(0);
}

void Ship::AnnounceGauge()
{
    const Parts own = Own();
    own.sfxPlayer->PlayFxSound(FxSoundPlayer::GAUGE_MAX);
    own.soulCollectDrection->StartSoulColReady();
}

void Ship::ShowReadyGlow()
{
    const Parts own = Own();
    own.readyGlow->SetActive(true);
    own.soulGauge->SetGrazeMaxEff(true);
}

void Ship::HideReadyGlow()
{
    const Parts own = Own();
    own.readyGlow->SetActive(false);
    own.soulGauge->SetGrazeMaxEff(false);
}

void Ship::BeginSoulCollection()
{
    const Parts own = Own();
    own.modeState = MODE_STATE_SOUL_COLLECT;
    own.nowGrazeFrame = 0;
    HideReadyGlow();
    own.bulletManager->HideBullet(0);
    own.soulCollectDrection->StartSoulCollect();
    // Runs until EndCollection or Perish switches it off.
    own.uiCamera->ShakeOn(CameraMover::kShakeLong);
    own.soulCountUI->StartSoulCollect(0);
    UpdateGirlMode();
    if (own.girlShoot)
        own.girlShoot->StartSubShoot(GirlShoot::kShortWings);
}

void Ship::BeginSecondCollection(bool isCoopShip, Routine leadIn)
{
    const Parts own = Own();
    own.modeState = MODE_STATE_SECOND_COLLECT;
    own.effManager->StartSoulCollectEffect(isCoopShip);
    own.soulCollectDrection->StartSoulFadeOut();
    own.sfxPlayer->PlayFxSound(FxSoundPlayer::READY_SOUL_MODE);
    UpdateGirlMode();
    if (own.girlShoot)
        own.girlShoot->StartSubShoot(GirlShoot::kFullWings);
    // The 220 frames of this shield are meant to span the lead-in, whose wait is 90 frames and one
    // more.
    StartRoutine(StartInvincible(kInvincibleFrames));
    // The id is kept so that Perish can stop the lead-in.
    m_leadIn = StartRoutine(std::move(leadIn));
}

Routine Ship::WaitOutLeadIn()
{
    const Parts own = Own();
    for (own.shakeFrame = 0; own.shakeFrame < kLeadInFrames; ++own.shakeFrame) {
        co_await NextFrame();
        // The test follows the wait, so the pose starts on the 41st frame of the lead-in.
        if (own.shakeFrame == kPoseFrame)
            SetAnimation(MOTION_SOUL_COL);
    }
    co_await NextFrame();
    // The count doubles only now, 91 frames after the mode changed, so souls won during the
    // lead-in are doubled too.
    own.soulCountUI->StartSoulCollect(1);
    own.secondColUI->StartSecondCollection();
    own.sfxPlayer->PlayFxSound(FxSoundPlayer::START_SOUL_COLLECT_MODE);
    own.bulletManager->HideBullet(0);
    PlaySecondColEffect();
}

void Ship::EndCollection()
{
    const Parts own = Own();
    // Has to be set before EndSoulCollect: in co-op that call would otherwise find this ship still
    // collecting and leave the count doubled.
    own.modeState = MODE_STATE_NORMAL;
    own.grazeCount = 0;
    own.bulletManager->HideBullet(0);
    own.soulCountUI->EndSoulCollect();
    own.uiCamera->ShakeOff();
    UpdateGirlMode();
}

void Ship::PlaySecondColEffect()
{
    Destroy(Instantiate(Own().soulColEffect, transform.Position()), 1);
}

} // namespace lf
