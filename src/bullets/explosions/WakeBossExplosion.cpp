/*
 * Plays its death on a step count that runs on through pauses, and slows the whole game for ten
 * steps around a flash before the three last blasts.
 */
#include "bullets/explosions/WakeBossExplosion.h"

#include "core/audio/FxSoundPlayer.h"
#include "core/tween/DirectionObject.h"

namespace lf {
namespace {

constexpr int kSlowFrameRate = 10;
constexpr int kFullFrameRate = 60;
constexpr float kFlashSpeed = 0.1f;
constexpr float kFinaleSize = 6.5f;

} // namespace

void WakeBossExplosion::Start()
{
    m_bossFlash = Find<DirectionObject>("bossFlash");
    m_sfx = Find<FxSoundPlayer>("SFXPlayer");
    MakeScatterAndCross(firstExplosionCount);
    bigExplosion = MakePiece();
    bigExplosion2 = MakePiece();
    bigExplosion3 = MakePiece();
}

Routine WakeBossExplosion::ProcessExplosion()
{
    co_await CountTo(1);
    DetonateScatter();
    // The last of the 60 scattered blasts has a delay of 236, so without a pause the scatter has
    // finished lighting by now.
    co_await CountTo(241);
    DetonateWideCross();

    co_await CountTo(260);
    // Steps are frames, so at 10 frames a second the ten steps to 270 take about a second. The
    // rate stays low until that step restores it.
    Time::SetTargetFrameRate(kSlowFrameRate);
    m_bossFlash->StartAlpha(true, kFlashSpeed, false, 1, 0);

    co_await CountTo(270);
    m_bossFlash->StartAlpha(false, kFlashSpeed, false, 1, 0);
    // The three last blasts start five steps apart and drift up, right and down.
    Detonate(bigExplosion, {.size = kFinaleSize, .driftDir = 90});
    m_sfx->PlayFxSound(FxSoundPlayer::BOSS_END);
    Time::SetTargetFrameRate(kFullFrameRate);

    co_await CountTo(275);
    Detonate(bigExplosion2, {.size = kFinaleSize, .driftDir = 0});
    m_sfx->PlayFxSound(FxSoundPlayer::LAST_EXPLOSION);

    co_await CountTo(280);
    Detonate(bigExplosion3, {.size = kFinaleSize, .driftDir = 270});
    EndExplosion();
}

} // namespace lf
