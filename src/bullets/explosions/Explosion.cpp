/*
 * Plays one reusable blast. StartExplosion resets the counters and starts a routine that counts
 * unpaused frames, lights the picture once the delay has passed, drifts the blast and hides it at
 * the end. Size, drift and direction are kept outside the play, so they can be set before it
 * starts.
 */
#include "bullets/explosions/Explosion.h"

#include "bullets/explosions/ExplosionPic.h"
#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Random.h"

namespace lf {
namespace {

constexpr int kLifeFrames = 60;

} // namespace

void Explosion::StartExplosion(Vec3 pos, int delay, bool isPlaySound)
{
    StopAllRoutines();
    Init();
    // The picture stays dark through the delay, until Ignite shows it through PlayAni.
    explosionPic->gameObject.SetActive(false);
    transform.SetPosition(pos);
    gameObject.SetActive(true);
    delayFrame = std::max(delay, 0);
    // The delay is added so that it does not shorten the blast: with a delay of 10, it lights at
    // count 10 and ends after count 70.
    lifeFrame = kLifeFrames + delayFrame;
    isPlayFxSound = isPlaySound;
    isStart = true;
    StartRoutine(ProcessExplosion());
}

void Explosion::SetMove(int dir, float speed)
{
    moveDir = dir;
    isMoveMode = true;
    nextPosVec = {Util::GetCosValue(dir) * speed, Util::GetSinValue(dir) * speed, 0};
}

void Explosion::SetSize(float size)
{
    transform.SetLocalScale({size, size, 0});
}

void Explosion::SetDir(float dir)
{
    picDir = dir;
    explosionPic->SetDir(dir);
}

void Explosion::Init()
{
    isPlayAni = false;
    nowLifeFrame = 0;
}

void Explosion::Awake()
{
    explosionPic = FindChild<ExplosionPic>("ExplosionPic");
    gameObject.SetActive(false);
}

Routine Explosion::ProcessExplosion()
{
    while (nowLifeFrame <= lifeFrame) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (nowLifeFrame >= delayFrame) {
            if (!isPlayAni)
                Ignite();
            if (isMoveMode)
                transform.Move(nextPosVec);
        }
        ++nowLifeFrame;
    }
    Init();
    isStart = false;
    gameObject.SetActive(false);
}

void Explosion::Ignite()
{
    // Any negative direction counts as unset and gives way to a random angle, so a fixed one has
    // to be 0 or more.
    if (picDir < 0)
        explosionPic->SetDir(static_cast<float>(Random::Below(0, 360)));
    if (isPlayFxSound) {
        if (!sfxPlayer)
            sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
        sfxPlayer->PlayFxSound(FxSoundPlayer::EXPLOSION);
    }
    explosionPic->PlayAni();
    isPlayAni = true;
}

} // namespace lf
