#include "scoring/ScoreItemNum.h"

#include "core/Util.h"
#include "core/audio/FxSoundPlayer.h"
#include "engine/base/Random.h"
#include "scoring/digits/NumberRender.h"

namespace lf {
namespace {

constexpr int kMostPoints = 999'999;
constexpr float kBurstSpeed = 0.15f;
constexpr float kDrag = 0.01f;

} // namespace

void ScoreItemNum::SetNumber(int num)
{
    m_number = std::min(num, kMostPoints);
    gameObject.SetActive(true);
    m_isStart = true;
    StartRoutine(ProcessMove());
}

void ScoreItemNum::InitNumber()
{
    m_speed = kBurstSpeed;
    m_dir = Random::Below(0, 360);
    m_isStart = false;
    m_isNumSet = false;
    gameObject.SetActive(false);
}

void ScoreItemNum::Start()
{
    m_scoreNumber = FindChild<NumberRender>("NumberRender");
    m_sfxPlayer = Find<FxSoundPlayer>("SFXPlayer");
    InitNumber();
}

Routine ScoreItemNum::ProcessMove()
{
    m_sfxPlayer->PlayFxSound(FxSoundPlayer::GET_SOUL);
    while (m_isStart) {
        co_await NextFrame();
        if (!std::exchange(m_isNumSet, true)) {
            m_posVec = transform.Position();
            m_scoreNumber->SetNumber(m_number);
        }
        m_posVec += Vec3(Util::GetCosValue(m_dir), Util::GetSinValue(m_dir), 0) * m_speed;
        transform.SetLocalPosition(m_posVec);
        m_speed -= kDrag;
        if (m_speed <= -kDrag)
            InitNumber();
    }
}

} // namespace lf
