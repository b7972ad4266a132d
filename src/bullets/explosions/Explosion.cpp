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
    m_explosionPic->gameObject.SetActive(false);
    transform.SetPosition(pos);
    gameObject.SetActive(true);
    StartRoutine(ProcessExplosion(std::max(delay, 0), isPlaySound));
}

void Explosion::SetMove(int dir, float speed)
{
    m_nextPosVec = {Util::GetCosValue(dir) * speed, Util::GetSinValue(dir) * speed, 0};
}

void Explosion::SetSize(float size)
{
    transform.SetLocalScale({size, size, 0});
}

void Explosion::SetDir(float dir)
{
    m_picDir = dir;
    m_explosionPic->SetDir(dir);
}

void Explosion::Init()
{
    m_isPlayAni = false;
    m_nowLifeFrame = 0;
}

void Explosion::Awake()
{
    m_explosionPic = FindChild<ExplosionPic>("ExplosionPic");
    gameObject.SetActive(false);
}

Routine Explosion::ProcessExplosion(int delay, bool isPlaySound)
{
    while (m_nowLifeFrame <= delay + kLifeFrames) {
        co_await NextFrame();
        if (isPause)
            continue;
        if (m_nowLifeFrame >= delay) {
            if (!m_isPlayAni)
                Ignite(isPlaySound);
            transform.Move(m_nextPosVec);
        }
        ++m_nowLifeFrame;
    }
    gameObject.SetActive(false);
}

void Explosion::Ignite(bool isPlaySound)
{
    if (m_picDir < 0)
        m_explosionPic->SetDir(static_cast<float>(Random::Below(0, 360)));
    if (isPlaySound) {
        if (!m_sfxPlayer)
            m_sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
        m_sfxPlayer->PlayFxSound(FxSoundPlayer::EXPLOSION);
    }
    m_explosionPic->PlayAni();
    m_isPlayAni = true;
}

} // namespace lf
