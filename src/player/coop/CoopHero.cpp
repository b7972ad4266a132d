#include "player/coop/CoopHero.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraMover.h"
#include "player/Hero.h"
#include "player/coop/CoopControl.h"
#include "player/coop/CoopHeroMotion.h"
#include "player/coop/CoopZivuvirShoot.h"
#include "player/girl/GirlShoot.h"
#include "player/hud/GrazeUI.h"
#include "player/hud/InGameUI.h"
#include "player/ship/StoredScore.h"
#include "player/shots/ZivuvirBomb.h"

namespace lf {
namespace {

constexpr int kGaugeMax = EnvValue::SOUL_COL_GAUGE_MAX_GRAZE;

} // namespace

int CoopHero::HeroIndex()
{
    const bool isGirlTaken = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX) != EnvValue::HERO_INDEX_ZIVUVIR;
    return isGirlTaken ? EnvValue::HERO_INDEX_ZIVUVIR : EnvValue::HERO_INDEX_GIRL;
}

void CoopHero::Awake()
{
    m_coopControl = GetComponent<CoopControl>();
    if (!EnvValue::IS_COOP_MODE) {
        gameObject.SetActive(false);
        return;
    }
    AddHitBox();
    if (HeroIndex() == EnvValue::HERO_INDEX_ZIVUVIR)
        m_zivuvirShoot = gameObject.AddComponent<CoopZivuvirShoot>();
}

void CoopHero::Start()
{
    m_firstPlayer = Find<Hero>("Hero");
    m_bomb = Find<ZivuvirBomb>("CoopHeroBomb");
    m_heroMotion = gameObject.AddComponent<CoopHeroMotion>();
    for (int i = 0; i < FIRE_START_COUNT; ++i)
        FindChild("firestart" + std::to_string(i))->SetActive(false);
    Init();
}

void CoopHero::Init()
{
    SetUpShip();
    Find<Util>("GameManager")->InitCoopMode();
    m_coopControl->Init();
    if (!m_zivuvirShoot)
        BoardGirl(true);
    StartRoutine(ProcessCoopHeroCoroutine());
}

Routine CoopHero::ProcessCoopHeroCoroutine()
{
    while (true) {
        co_await NextFrame();
        m_isReady = m_isReady || bulletManager->IsLoadEnd();
        if (!isPause)
            ProcessSoulGauge();
    }
}

void CoopHero::StartFirstPos()
{
    m_heroMotion->StartFirstPos();
}

void CoopHero::SetAnimation(int motionIndex)
{
    m_heroMotion->SetAnimation(motionIndex);
}

void CoopHero::SetStopKey(bool isStop)
{
    m_coopControl->SetStopKey(isStop);
}

void CoopHero::RenderGrazeUI(bool isShow)
{
    if (grazeUI->IsRender() != isShow)
        grazeUI->ShowUI(isShow);
}

void CoopHero::ShootBullet(bool isSlow)
{
    if (m_zivuvirShoot)
        ShootZivuvir(isSlow);
    else
        ShootGirl(isSlow);
}

void CoopHero::ShootGirl(bool isSlow)
{
    if (shootFrame % kVolleyInterval == 0)
        isSlow ? girlShoot->ShootCoopSlow() : girlShoot->ShootCoopNormal();
    ++shootFrame;
}

void CoopHero::ShootZivuvir(bool isSlow)
{
    if (shootFrame % kVolleyInterval == 0)
        isSlow ? m_zivuvirShoot->ShootSlow(modeState) : m_zivuvirShoot->ShootNormal(modeState);
    if (IsHomingDue())
        m_zivuvirShoot->ShootHoming();
    ++shootFrame;
}

void CoopHero::StopBullet()
{
    shootFrame = 0;
    if (m_zivuvirShoot)
        m_zivuvirShoot->SwitchLasersOff();
}

void CoopHero::AddGraze()
{
    if (modeState != MODE_STATE_NORMAL || grazeCount >= kGaugeMax || nowGrazeFrame <= GRAZE_FRAME)
        return;
    nowGrazeFrame = 0;
    grazeUI->SetGrazeGauge(++grazeCount);
    if (grazeCount == kGaugeMax) {
        AnnounceGauge();
        ShowReadyGlow();
    }
}

void CoopHero::ProcessSoulGauge()
{
    if (IsDead())
        return;
    ++nowGrazeFrame;
    ++m_attackSoulColFrame;
    if (IsCollecting()) {
        if (m_attackSoulColFrame % kDrainInterval == 0) {
            if (modeState == MODE_STATE_SOUL_COLLECT || m_isWaitSecondCollect)
                --grazeCount;
            grazeUI->SetGrazeGauge(grazeCount);
        }
        if (grazeCount <= 0)
            EndSoulColMode();
    }
    if (m_attackSoulColFrame > kDrainCycle)
        m_attackSoulColFrame = 0;
}

void CoopHero::ShootSoulAttack()
{
    if (modeState == MODE_STATE_SOUL_COLLECT) {
        if (ingameUI->GetCoopBombCount() > 0)
            StartSecondSoulColMode();
    } else if (modeState == MODE_STATE_NORMAL && grazeCount >= kGaugeMax) {
        StartSoulColMode();
    } else {
        StartBomb();
    }
}

void CoopHero::StartSoulColMode()
{
    BeginSoulCollection();
}

void CoopHero::StartSecondSoulColMode()
{
    uiCamera->ShakeOn(CameraMover::kShakeLong);
    SpendBomb();
    BeginSecondCollection(true, SeoncdCollectCoroutine());
}

Routine CoopHero::SeoncdCollectCoroutine()
{
    co_await WaitOutLeadIn();
    uiCamera->ShakeOff();
    grazeCount = kGaugeMax;
    m_isWaitSecondCollect = true;
    if (m_zivuvirShoot)
        m_zivuvirShoot->SetSuperBullet(true);
}

void CoopHero::EndSoulColMode()
{
    PlaySecondColEffect();
    EndStrongerShots();
    EndCollection();
}

void CoopHero::EndStrongerShots()
{
    m_isWaitSecondCollect = false;
    if (m_zivuvirShoot) {
        m_zivuvirShoot->SetSuperBullet(false);
        m_zivuvirShoot->SwitchLasersOff();
    }
}

void CoopHero::SpendBomb()
{
    ingameUI->SetBombCount(ingameUI->GetCoopBombCount() - 1, true);
}

void CoopHero::StartBomb()
{
    if (ingameUI->GetCoopBombCount() <= 0 || m_bomb->IsShootBomb())
        return;
    StartRoutine(StartInvincible(kInvincibleFrames));
    bulletManager->HideBullet(0);
    m_bomb->ShootBomb();
    SpendBomb();
}

void CoopHero::Hit(Missile2D::MissileType missileType)
{
    if (!IsHurtBy(missileType))
        return;
    uiCamera->ShakeOn(CameraMover::kShakeHorizontal);
    ingameUI->SetLifeCount(ingameUI->GetCoopLifeCount() - 1, true);
    sfxPlayer->PlayFxSound(FxSoundPlayer::HERO_DAMAGE);
    if (!StartDeadSequence())
        Recoil();
}

bool CoopHero::StartDeadSequence()
{
    if (ingameUI->GetCoopLifeCount() > 0)
        return false;
    Perish();
    EndStrongerShots();
    m_heroMotion->StartDeadMotion();
    return true;
}

void CoopHero::DeadSquenceEnd()
{
    if (CustomPlayerPrefs::GetInt(PrefKey::LIFECOUNT) <= 0)
        m_firstPlayer->ShowPauseMenu();
    m_isDeadSequenceEnd = true;
}

void CoopHero::StartContinue()
{
    if (!IsDead()) {
        m_firstPlayer->ShowPauseMenu();
        return;
    }
    if (!std::exchange(m_isDeadSequenceEnd, false))
        return;
    ingameUI->SetLifeCount(EnvValue::BASE_LIFE_COUNT, true);
    ingameUI->SetBombCount(EnvValue::BASE_BOMB_COUNT, true);
    // The score on show is player 1's too, and stays.
    ClearStoredScore();
    Revive();
    m_heroMotion->StartContinueMotion();
}

void CoopHero::ContinueEnd()
{
    Rejoin();
}

} // namespace lf
