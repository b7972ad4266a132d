/*
 * Runs player 2's ship in co-op: its shots, soul gauge, bombs, hits, death and continue. Awake
 * settles which hero flies it, and from then on a set m_zivuvirShoot means Zivuvir and an empty
 * one the girl. CoopControl passes on the keys, while a coroutine advances the gauge once per
 * unpaused frame. Lives and bombs are kept in m_heroInfoUI and read back from there. A fatal hit
 * hands over to CoopHeroMotion, which calls DeadSquenceEnd after the fall and ContinueEnd after
 * the rise.
 */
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
#include "player/shots/HeroLaser.h"
#include "player/shots/HeroSubOption.h"
#include "player/shots/ZivuvirBomb.h"

namespace lf {
namespace {

constexpr int kGaugeMax = EnvValue::SOUL_COL_GAUGE_MAX_GRAZE;

} // namespace

int CoopHero::HeroIndex(int firstHeroIndex)
{
    // Any index other than Zivuvir's counts as the girl, so an unknown stored value gives player 2
    // Zivuvir.
    const bool isGirlTaken = firstHeroIndex != EnvValue::HERO_INDEX_ZIVUVIR;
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
    m_firstHeroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    // Init tests this pointer to tell the heroes apart, so it has to be settled before Start.
    if (HeroIndex(m_firstHeroIndex) == EnvValue::HERO_INDEX_ZIVUVIR)
        m_zivuvirShoot = gameObject.AddComponent<CoopZivuvirShoot>();
}

void CoopHero::Start()
{
    m_firstPlayer = Find<Hero>("Hero");
    m_bomb = Find<ZivuvirBomb>("CoopHeroBomb");
    m_leftOption = FindChild<HeroSubOption>("HeroOptionLeft");
    m_rightOption = FindChild<HeroSubOption>("HeroOptionRight");
    m_leftLaser = FindChild<HeroLaser>("ZivuvirLShootLeft1");
    m_rightLaser = FindChild<HeroLaser>("ZivuvirLShootRight1");
    m_leftLaser2 = FindChild<HeroLaser>("ZivuvirLShootLeft2");
    m_rightLaser2 = FindChild<HeroLaser>("ZivuvirLShootRight2");
    m_leftLaser2->SetRotate(5);
    // 355 is 360 - 5, so the second pair of lasers leans by the same angle to either side.
    m_rightLaser2->SetRotate(355);
    // Added before Init, which sets the first pose through this component.
    m_heroMotion = gameObject.AddComponent<CoopHeroMotion>();
    for (int i = 0; i < FIRE_START_COUNT; ++i) {
        m_fireStart[i] = FindChild("firestart" + std::to_string(i));
        m_fireStart[i]->SetActive(false);
    }
    Init();
}

Ship::Parts CoopHero::Own()
{
    // The values are matched by position. Neighbours such as m_modeState and m_grazeCount are both
    // ints, so swapping them would still compile and mix up the ship's state.
    return {m_modeState,     m_grazeCount,          m_nowGrazeFrame,  m_shootFrame,         m_shakeFrame,
            m_isInvincible,  m_invincibleFrame,     m_isDamageMotion, m_damageMotionFrame,  m_damageSpeed,
            m_soulColEffect, m_soulGauge,           m_shiled,         m_soulColReadyEffect, m_girlShoot,
            m_bulletManager, m_effManager,          m_uiCamera,       m_sfxPlayer,          m_heroInfoUI,
            m_soulCountUI,   m_soulCollectDrection, m_secondColUI};
}

void CoopHero::Init()
{
    SetUpShip();
    m_util = Find<Util>("GameManager");
    m_util->InitCoopMode();
    m_coopControl->Init();
    if (!m_zivuvirShoot) {
        m_leftOption->gameObject.SetActive(false);
        m_rightOption->gameObject.SetActive(false);
        BoardGirl(true);
    }
    SetAnimation(MOTION_WAIT);
    StartRoutine(ProcessCoopHeroCoroutine());
}

Routine CoopHero::ProcessCoopHeroCoroutine()
{
    while (true) {
        co_await NextFrame();
        // Once true it stays true. It is polled during a pause as well, while the gauge below
        // stands still.
        m_isReady = m_isReady || m_bulletManager->IsLoadEnd();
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

bool CoopHero::IsFlyingIn() const
{
    return m_heroMotion && m_heroMotion->IsFlyingIn();
}

void CoopHero::SetStopKey(bool isStop)
{
    m_coopControl->SetStopKey(isStop);
}

void CoopHero::RenderGrazeUI(bool isShow)
{
    if (m_soulGauge->IsRender() != isShow)
        m_soulGauge->ShowUI(isShow);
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
    if (m_shootFrame % kVolleyInterval == 0)
        isSlow ? m_girlShoot->ShootCoopSlow() : m_girlShoot->ShootCoopNormal();
    ++m_shootFrame;
}

void CoopHero::ShootZivuvir(bool isSlow)
{
    if (m_shootFrame % kVolleyInterval == 0)
        isSlow ? m_zivuvirShoot->ShootSlow(m_modeState) : m_zivuvirShoot->ShootNormal(m_modeState);
    if (IsHomingDue())
        m_zivuvirShoot->ShootHoming();
    ++m_shootFrame;
}

void CoopHero::StopBullet()
{
    // The next volley then starts from frame 0, which is a multiple of the interval, so a fresh
    // press fires at once.
    m_shootFrame = 0;
    if (m_zivuvirShoot)
        m_zivuvirShoot->SwitchLasersOff();
}

void CoopHero::AddGraze()
{
    // A point counts only in normal mode, below the maximum and more than GRAZE_FRAME frames after
    // the last accepted one. Dropped grazes leave the frame counter alone, so they don't lengthen
    // the wait.
    if (m_modeState != MODE_STATE_NORMAL || m_grazeCount >= kGaugeMax || m_nowGrazeFrame <= GRAZE_FRAME)
        return;
    m_nowGrazeFrame = 0;
    m_soulGauge->SetGrazeGauge(++m_grazeCount);
    // Full gauges are turned away above, so this is met once per filling.
    if (m_grazeCount == kGaugeMax) {
        AnnounceGauge();
        ShowReadyGlow();
    }
}

void CoopHero::ProcessSoulGauge()
{
    if (IsDead())
        return;
    ++m_nowGrazeFrame;
    ++m_attackSoulColFrame;
    if (IsCollecting()) {
        if (m_attackSoulColFrame % kDrainInterval == 0) {
            // The first collection drains from its start. The second one drains only after its
            // lead-in, when SeoncdCollectCoroutine has refilled the gauge and set the flag.
            if (m_modeState == MODE_STATE_SOUL_COLLECT || m_isWaitSecondCollect)
                --m_grazeCount;
            m_soulGauge->SetGrazeGauge(m_grazeCount);
        }
        if (m_grazeCount <= 0)
            EndSoulColMode();
    }
    if (m_attackSoulColFrame > kDrainCycle)
        m_attackSoulColFrame = 0;
}

void CoopHero::ShootSoulAttack()
{
    // The mode decides what the key does. During the first collection it starts the second if
    // there is a bomb to pay for it, and otherwise does nothing. In normal mode a full gauge
    // starts the first collection without costing a bomb; one point short of full, the same key
    // press goes to StartBomb.
    if (m_modeState == MODE_STATE_SOUL_COLLECT) {
        if (m_heroInfoUI->GetCoopBombCount() > 0)
            StartSecondSoulColMode();
    } else if (m_modeState == MODE_STATE_NORMAL && m_grazeCount >= kGaugeMax) {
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
    m_uiCamera->ShakeOn(CameraMover::kShakeLong);
    // SpendBomb takes a bomb without looking at the count, so the caller must have made sure that
    // there is one.
    SpendBomb();
    BeginSecondCollection(true, SeoncdCollectCoroutine());
}

Routine CoopHero::SeoncdCollectCoroutine()
{
    co_await WaitOutLeadIn();
    m_uiCamera->ShakeOff();
    // The refill comes with the flag that starts the drain, so the second collection runs on a
    // full gauge whatever the first one had left.
    m_grazeCount = kGaugeMax;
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
    // Cleared on death as well as at the end of a collection; left set, it would make the next
    // second collection drain during its lead-in.
    m_isWaitSecondCollect = false;
    if (m_zivuvirShoot) {
        m_zivuvirShoot->SetSuperBullet(false);
        m_zivuvirShoot->SwitchLasersOff();
    }
}

void CoopHero::SpendBomb()
{
    m_heroInfoUI->SetBombCount(m_heroInfoUI->GetCoopBombCount() - 1, true);
}

void CoopHero::StartBomb()
{
    // While a bomb is still under way another press is ignored, so it costs nothing.
    if (m_heroInfoUI->GetCoopBombCount() <= 0 || m_bomb->IsShootBomb())
        return;
    StartRoutine(StartInvincible(kInvincibleFrames));
    m_bulletManager->HideBullet(0);
    m_bomb->ShootBomb();
    SpendBomb();
}

void CoopHero::Hit(Missile2D::MissileType missileType)
{
    if (!IsHurtBy(missileType))
        return;
    m_uiCamera->ShakeOn(CameraMover::kShakeHorizontal);
    // The new count has to be written first, because StartDeadSequence reads it back. With 2 lives
    // a hit leaves 1 and the ship recoils; with 1 it leaves 0 and the ship falls.
    m_heroInfoUI->SetLifeCount(m_heroInfoUI->GetCoopLifeCount() - 1, true);
    m_sfxPlayer->PlayFxSound(FxSoundPlayer::HERO_DAMAGE);
    if (!StartDeadSequence())
        Recoil();
}

bool CoopHero::StartDeadSequence()
{
    if (m_heroInfoUI->GetCoopLifeCount() > 0)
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
    // From here on StartContinue will act.
    m_isDeadSequenceEnd = true;
}

void CoopHero::StartContinue()
{
    if (!IsDead()) {
        m_firstPlayer->ShowPauseMenu();
        return;
    }
    // Reading the flag also clears it, so one finished fall allows one continue, and further
    // presses during the rise are ignored.
    if (!std::exchange(m_isDeadSequenceEnd, false))
        return;
    m_heroInfoUI->SetLifeCount(EnvValue::BASE_LIFE_COUNT, true);
    m_heroInfoUI->SetBombCount(EnvValue::BASE_BOMB_COUNT, true);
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
