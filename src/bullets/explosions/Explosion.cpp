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
    explosionPic->gameObject.SetActive(false);
    transform.SetPosition(pos);
    gameObject.SetActive(true);
    StartRoutine(ProcessExplosion(std::max(delay, 0), isPlaySound));
}

void Explosion::SetMove(int dir, float speed)
{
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

Routine Explosion::ProcessExplosion(int delay, bool isPlaySound)
{
    while (nowLifeFrame <= delay + kLifeFrames) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (nowLifeFrame >= delay) {
            if (!isPlayAni)
                Ignite(isPlaySound);
            transform.Move(nextPosVec);
        }
        ++nowLifeFrame;
    }
    gameObject.SetActive(false);
}

void Explosion::Ignite(bool isPlaySound)
{
    if (picDir < 0)
        explosionPic->SetDir(static_cast<float>(Random::Below(0, 360)));
    if (isPlaySound) {
        if (!sfxPlayer)
            sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
        sfxPlayer->PlayFxSound(FxSoundPlayer::EXPLOSION);
    }
    explosionPic->PlayAni();
    isPlayAni = true;
}

} // namespace lf
