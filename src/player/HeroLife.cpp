// Player 1's hits, death and continues.

#include "player/Hero.h"

#include "core/EnvValue.h"
#include "core/audio/FxSoundPlayer.h"
#include "core/camera/CameraShake.h"
#include "engine/base/Log.h"
#include "player/HeroControl.h"
#include "player/hud/InGameUI.h"
#include "player/ship/ShipFlight.h"
#include "player/ship/StoredScore.h"
#include "scoring/ScoreUI.h"

#include <utility>

namespace lf {
namespace {

constexpr int kBossDeathInvincibleFrames = 1000;
constexpr float kSoloLane = -0.38f;

} // namespace

void Hero::Hit(Missile2D::MissileType missileType)
{
    if (!IsHurtBy(missileType))
        return;
    cameraShake->ShakeOn(CameraShake::kShakeHorizontal);
    // The life has to go before `StartDeadSequence` looks at the count: from 1 it drops to 0 and
    // the hit is fatal, from 3 it drops to 2 and the ship only recoils.
    ingameUI->SetLifeCount(ingameUI->GetLifeCount() - 1, false);
    sfxPlayer->PlayFxSound(FxSoundPlayer::HERO_DAMAGE);
    if (!StartDeadSequence())
        Recoil();
}

void Hero::BossDeadInvincible()
{
    // The shield runs out by itself, but the hold on the fire lasts until `pauseShooting(false)`
    // is called.
    control->pauseShooting(true);
    StartRoutine(StartInvincible(kBossDeathInvincibleFrames));
}

bool Hero::StartDeadSequence()
{
    // Under the one-hit rule the count is not asked here: the ship falls in any case, and
    // `ProcessDeadMotion` decides what follows.
    if (m_lifeTypeMode != EnvValue::LIFE_TYPE_COUNT) {
        if (ingameUI->GetLifeCount() > 0)
            return false;
        Log::Debug("Dead");
    }
    StartDeadMotion();
    return true;
}

void Hero::StartDeadMotion()
{
    // Must be read before `EndStrongerShots` clears `isSuperBullet`, or a death after the lead-in
    // would look like one during it.
    const bool isInLeadIn = modeState == MODE_STATE_SECOND_COLLECT && !isSuperBullet;
    if (isInLeadIn)
        cameraShake->ShakeOff();
    Perish();
    EndStrongerShots();
    SetFireStart(false);
    m_deadMotion = StartRoutine(ProcessDeadMotion());
}

Routine Hero::ProcessDeadMotion()
{
    isDeadMotion = true;
    co_await ShipFlight::Fall(this, heroPos, deadFrame);
    // Cleared before `StartContinue` is called below, which would otherwise try to stop the very
    // routine that is calling it.
    isDeadMotion = false;

    if (m_lifeTypeMode == EnvValue::LIFE_TYPE_COUNT) {
        if (ingameUI->GetLifeCount() > 0)
            StartContinue(true);
        else
            control->StartPause();
    } else if (!m_coopHero || ingameUI->GetCoopLifeCount() <= 0) {
        // While player 2 fights on there is no game over: player 1 rejoins with a key.
        control->StartPause();
    }
}

bool Hero::IsFallingToNextLife() const
{
    // `Hit` has already taken the life for this fall, so a count of 1 means that one more life can
    // follow.
    return isDeadMotion && m_lifeTypeMode == EnvValue::LIFE_TYPE_COUNT && ingameUI->GetLifeCount() > 0;
}

void Hero::StartContinue(bool isLifeTypeCountMode)
{
    // The fall would go on pulling the ship down and away while it rises, and end in a second continue
    // or a game over.
    if (std::exchange(isDeadMotion, false))
        StopRoutine(m_deadMotion);
    ingameUI->SetBombCount(EnvValue::BASE_BOMB_COUNT, false);
    // A next life keeps what is left of the count, while a fresh start refills it and wipes both
    // the running and the stored score.
    if (!isLifeTypeCountMode) {
        ingameUI->SetLifeCount(EnvValue::BASE_LIFE_COUNT, false);
        scoreUI->InitScore();
        ClearStoredScore();
    }
    m_secondSoulGauge = 0;
    m_secondSoulColState = SECOND_SOUL_COL_STATE_NONE;
    Revive();
    StartRoutine(ProcessContinueMotion());
}

Routine Hero::ProcessContinueMotion()
{
    isContinueMotion = true;
    co_await ShipFlight::Rise(this, heroPos, m_coopHero ? kCoopLane : kSoloLane);
    isContinueMotion = false;
    Rejoin();
}

} // namespace lf
