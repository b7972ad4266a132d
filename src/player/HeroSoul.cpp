// Player 1's gauges, and all that the skill key can do with them.

#include "player/Hero.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/camera/CameraShake.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "player/HeroControl.h"
#include "player/hud/GetGaugeEff.h"
#include "player/hud/GrazeUI.h"
#include "player/hud/InGameUI.h"
#include "player/shots/ZivuvirBomb.h"

namespace lf {

bool Hero::UsesSecondGauge() const
{
    return m_secondSoulColMode == EnvValue::SECOND_SOUL_COL_MODE_ATTACK;
}

bool Hero::TakeGaugePoint()
{
    // The counter grows by one a frame in `PorcessGraze` while the ship lives, and a refused point
    // does not reset it.
    if (nowGrazeFrame <= GRAZE_FRAME)
        return false;
    nowGrazeFrame = 0;
    m_getSoulGaugeEff->StartEffect();
    return true;
}

void Hero::AddGraze()
{
    if (UsesSecondGauge()) {
        SecondSoulColAttackMode();
        return;
    }
    if (modeState != MODE_STATE_NORMAL)
        return;

    if (IsGaugeFull()) {
        if (!soulColOkEff->IsActiveSelf()) {
            AnnounceGauge();
            ShowReadyGlow();
        }
    } else if (TakeGaugePoint()) {
        const bool isHardcore = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_HARDCORE;
        // Steps of two can pass an odd maximum, as from 98 to 100 with a maximum of 99, which is
        // why `IsGaugeFull` compares with `>=`.
        grazeCount += isHardcore ? 2 : 1;
        grazeUI->SetGrazeGauge(grazeCount);
    }
}

void Hero::SecondSoulColAttackMode()
{
    // During a soul collection the first gauge drains and is soon no longer full, so the mode is
    // tested as well to keep points going to the second gauge.
    if (IsGaugeFull() || modeState == MODE_STATE_SOUL_COLLECT)
        FillSecondGauge();
    else if (modeState == MODE_STATE_NORMAL && TakeGaugePoint())
        grazeUI->SetGrazeGauge(++grazeCount);
}

void Hero::FillSecondGauge()
{
    if (m_secondSoulColState == SECOND_SOUL_COL_STATE_FULL)
        return;

    // The call that opens the second gauge adds no point. With a maximum of 100, the point that
    // makes it 100 leaves the state at ADD, and the next call turns it to FULL.
    if (m_secondSoulColState == SECOND_SOUL_COL_STATE_NONE) {
        AnnounceGauge();
        m_secondSoulColState = SECOND_SOUL_COL_STATE_ADD;
    } else if (m_secondSoulGauge < m_soulColGaugeMax) {
        SetSecondGauge(m_secondSoulGauge + (TakeGaugePoint() ? 1 : 0));
    } else {
        AnnounceGauge();
        ShowReadyGlow();
        m_secondSoulColState = SECOND_SOUL_COL_STATE_FULL;
    }
}

void Hero::SetSecondGauge(int value)
{
    m_secondSoulGauge = value;
    grazeUI->SetSecondSoulGague(value);
}

void Hero::PorcessGraze()
{
    if (IsDead())
        return;
    ++nowGrazeFrame;
    ++m_attackSoulColFrame;
    if (!IsCollecting()) {
        if (m_attackSoulColFrame > kDrainCycle)
            m_attackSoulColFrame = 0;
        return;
    }

    // The lead-in of the second collection costs nothing, since `isSuperBullet` is set only at its
    // end.
    const bool isDraining = modeState == MODE_STATE_SOUL_COLLECT || isSuperBullet;
    if (isDraining && m_attackSoulColFrame % kDrainInterval == 0)
        grazeCount -= m_soulGaugeUseValue;
    if (grazeCount <= 0)
        EndSoulCollect();
    // Drawn last, because `EndSoulCollect` may have moved the second gauge's points into
    // `grazeCount`.
    grazeUI->SetGrazeGauge(grazeCount);
}

void Hero::ProcessSkillKey()
{
    if (!control->GetSkillKey()) {
        isReadySecondColldect = false;
        return;
    }
    Log::Debug("skill key pressed");

    if (modeState == MODE_STATE_SOUL_COLLECT) {
        if (isReadySecondColldect)
            return;
        // If the second gauge is full, this call sets its state back to NONE, so the test below
        // fails and the same press does not also spend a bomb.
        StartSecondCollect();
        // A second gauge that is still filling leaves the key free for a bomb.
        if (UsesSecondGauge() && m_secondSoulColState != SECOND_SOUL_COL_STATE_NONE)
            StartBomb();
    } else if (modeState == MODE_STATE_SECOND_COLLECT) {
        if (shakeFrame >= kLeadInFrames)
            StartBomb();
    } else if (IsGaugeFull()) {
        StartSoulCollect();
    } else {
        StartBomb();
    }
}

void Hero::StartSoulCollect()
{
    BeginSoulCollection();
    cameraShake->ShakeOn(CameraShake::kShakeHorizontal);
    StartRoutine(StartInvincible(kInvincibleFrames));
    // Keeps the press that began this collection from starting the second one too; the first frame
    // without the key lifts it.
    isReadySecondColldect = true;
}

void Hero::StartSecondCollect()
{
    // The price is a bomb, or a full second gauge where that gauge is in use. If it cannot be
    // paid, the running collection simply goes on.
    if (!UsesSecondGauge()) {
        if (SpendBomb())
            StartSecondSoulCollect();
    } else if (m_secondSoulColState == SECOND_SOUL_COL_STATE_FULL) {
        m_secondSoulColState = SECOND_SOUL_COL_STATE_NONE;
        StartSecondSoulCollect();
    }
}

void Hero::StartSecondSoulCollect()
{
    // This shake is ended by `SecondCollect` after the lead-in, or by `StartDeadMotion` if the
    // ship dies before that.
    cameraShake->ShakeOn(CameraShake::kShakeLong);
    BeginSecondCollection(false, SecondCollect());
}

Routine Hero::SecondCollect()
{
    co_await WaitOutLeadIn();
    cameraShake->ShakeOff();
    if (UsesSecondGauge())
        SetSecondGauge(0);
    // The second collection starts on a full gauge, however little the first one had left.
    grazeCount = static_cast<int>(m_soulColGaugeMax);
    isSuperBullet = true;
}

void Hero::EndSoulCollect()
{
    if (modeState == MODE_STATE_SECOND_COLLECT) {
        PlaySecondColEffect();
        EndStrongerShots();
    }
    EndCollection();

    // What is left in the second gauge is a head start on the next collection.
    if (m_secondSoulGauge > 0) {
        // With 40 points left over, the next collection needs only 60 more out of 100. The points
        // are copied before the second gauge is emptied.
        grazeCount = m_secondSoulGauge;
        SetSecondGauge(0);
        if (m_secondSoulColState == SECOND_SOUL_COL_STATE_FULL)
            m_secondSoulColState = SECOND_SOUL_COL_STATE_NONE;
    }
}

void Hero::EndStrongerShots()
{
    isSuperBullet = false;
    m_guns.SwitchLasersOff();
}

bool Hero::SpendBomb()
{
    const int bombs = ingameUI->GetBombCount();
    if (bombs > 0)
        ingameUI->SetBombCount(bombs - 1, false);
    // Judged by the count before the spending, so the last bomb, from 1 to 0, still counts as
    // spent.
    return bombs > 0;
}

void Hero::StartBomb()
{
    // The order matters: `SpendBomb` takes a bomb as it answers, so a bomb still under way has to
    // be ruled out first.
    if (zivuvirBomb->IsShootBomb() || !SpendBomb())
        return;
    PlatformManager::Instance().UnlockAchievement(AchievementID::EatThis);
    StartRoutine(StartInvincible(kInvincibleFrames));
    bulletManager->HideBullet(0);
    zivuvirBomb->ShootBomb();
}

} // namespace lf
