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
constexpr float kKnockBackFloor = -3.9f;
constexpr int kPoseFrame = 40; // of the lead-in

} // namespace

void Ship::AddHitBox()
{
    if (!GetComponent<Target2D>())
        gameObject.AddComponent<Target2D>(Target2D::TargetType::Hero);
}

void Ship::SetUpShip()
{
    thisTarget = GetComponent<Target2D>();
    grazeUI = FindChild<GrazeUI>("GrazeUI");
    heroShiled = FindChild("HeroShield");
    soulColOkEff = FindChild("GrazeWidthEff");
    bulletManager = Find<BulletManager>("GameManager");
    effManager = Find<EffectManager>("GameManager");
    uiCamera = Find<CameraMover>("GameManager");
    sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    ingameUI = Find<InGameUI>("InGameUI");
    spiritGem = Find<SoulCountUI>("SoulCount");
    soulCollectDrection = Find<SoulCollectDirection>("SoulCollectMode");
    secondColUI = Find<SecondCollectionUI>("SecondCollectionUI");

    heroShiled->SetActive(false);
    soulColOkEff->SetActive(false);

    const int difficulty = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    if (difficulty >= DIFFICULTY_EASY && difficulty <= DIFFICULTY_EXTREME)
        m_luckPoint = kLuck.At(difficulty);
    CustomPlayerPrefs::SetInt(PrefKey::CONTINUESUSED, 0);
}

void Ship::BoardGirl(bool isCoopShip)
{
    FindChild("HeroOptionLeft")->SetActive(false);
    FindChild("HeroOptionRight")->SetActive(false);
    girlShoot = GetComponent<GirlShoot>();
    girlShoot->InitGirlShoot(isCoopShip);
}

void Ship::UpdateGirlMode()
{
    if (girlShoot)
        girlShoot->SetHeroMode(modeState);
}

bool Ship::IsHurtBy(Missile2D::MissileType missileType) const
{
    return missileType == Missile2D::MissileType::EnemyBullet && !isInvincible && bulletManager &&
           Random::Below(0, 100) <= m_luckPoint;
}

void Ship::Recoil()
{
    bulletManager->HideBullet(0);
    StartRoutine(StartDamageMotion());
    StartRoutine(StartInvincible(kInvincibleFrames));
}

Routine Ship::StartDamageMotion()
{
    SetStopKey(true);
    float damageSpeed = 3;
    for (int frame = 0; frame < kKnockBackFrames; ++frame) {
        co_await NextFrame();
        if (transform.Position().y > kKnockBackFloor) {
            transform.Move({0, -damageSpeed * Time::Delta(), 0});
            damageSpeed -= 0.1f;
        }
    }
    SetStopKey(false);
}

Routine Ship::StartInvincible(int invincibleTime)
{
    isInvincible = true;
    invincibleFrame = 0;
    heroShiled->SetActive(true);
    while (isInvincible) {
        co_await NextFrame();
        if (++invincibleFrame > invincibleTime) {
            isInvincible = false;
            heroShiled->SetActive(false);
        }
    }
}

void Ship::Perish()
{
    StopRoutine(m_leadIn);
    uiCamera->ShakeOff();
    SetStopKey(true);
    modeState = MODE_STATE_DEAD;
    thisTarget->EnableCollision(false);
}

void Ship::Revive()
{
    modeState = MODE_STATE_NORMAL;
    UpdateGirlMode();
    StartRoutine(StartInvincible(kInvincibleFrames));
    shootFrame = 0;
    grazeCount = 0;
    grazeUI->SetGrazeGauge(0);
    grazeUI->SetSecondSoulGague(0);
    HideReadyGlow();
    spiritGem->EndSoulCollect();
    CustomPlayerPrefs::SetInt(PrefKey::CONTINUESUSED, 1);
}

void Ship::Rejoin()
{
    SetStopKey(false);
    thisTarget->EnableCollision(true);
    bulletManager->HideBullet(0);
}

void Ship::AnnounceGauge()
{
    sfxPlayer->PlayFxSound(FxSoundPlayer::GAUGE_MAX);
    soulCollectDrection->StartSoulColReady();
}

void Ship::ShowReadyGlow()
{
    soulColOkEff->SetActive(true);
    grazeUI->SetGrazeMaxEff(true);
}

void Ship::HideReadyGlow()
{
    soulColOkEff->SetActive(false);
    grazeUI->SetGrazeMaxEff(false);
}

void Ship::BeginSoulCollection()
{
    modeState = MODE_STATE_SOUL_COLLECT;
    nowGrazeFrame = 0;
    HideReadyGlow();
    bulletManager->HideBullet(0);
    soulCollectDrection->StartSoulCollect();
    uiCamera->ShakeOn(CameraMover::kShakeLong);
    spiritGem->StartSoulCollect(0);
    UpdateGirlMode();
    if (girlShoot)
        girlShoot->StartSubShoot(GirlShoot::kShortWings);
}

void Ship::BeginSecondCollection(bool isCoopShip, Routine leadIn)
{
    modeState = MODE_STATE_SECOND_COLLECT;
    effManager->StartSoulCollectEffect(isCoopShip);
    soulCollectDrection->StartSoulFadeOut();
    sfxPlayer->PlayFxSound(FxSoundPlayer::READY_SOUL_MODE);
    UpdateGirlMode();
    if (girlShoot)
        girlShoot->StartSubShoot(GirlShoot::kFullWings);
    StartRoutine(StartInvincible(kInvincibleFrames));
    m_leadIn = StartRoutine(std::move(leadIn));
}

Routine Ship::WaitOutLeadIn()
{
    for (shakeFrame = 0; shakeFrame < kLeadInFrames; ++shakeFrame) {
        co_await NextFrame();
        if (shakeFrame == kPoseFrame)
            SetAnimation(MOTION_SOUL_COL);
    }
    co_await NextFrame();
    spiritGem->StartSoulCollect(1);
    secondColUI->StartSecondCollection();
    sfxPlayer->PlayFxSound(FxSoundPlayer::START_SOUL_COLLECT_MODE);
    bulletManager->HideBullet(0);
    PlaySecondColEffect();
}

void Ship::EndCollection()
{
    modeState = MODE_STATE_NORMAL;
    grazeCount = 0;
    bulletManager->HideBullet(0);
    spiritGem->EndSoulCollect();
    uiCamera->ShakeOff();
    UpdateGirlMode();
}

void Ship::PlaySecondColEffect()
{
    Destroy(Instantiate(secondColEffect, transform.Position()), 1);
}

} // namespace lf
