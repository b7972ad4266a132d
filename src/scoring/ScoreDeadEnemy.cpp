#include "scoring/ScoreDeadEnemy.h"

#include "core/Util.h"
#include "engine/base/Random.h"
#include "player/Hero.h"
#include "scoring/digits/NumberRender.h"

namespace lf {
namespace {

constexpr int kMostPoints = 999'999;
constexpr int kPointsCountedIn = 30;
constexpr int kLastFrame = 60;
constexpr float kDriftSpeed = 0.005f;

} // namespace

void ScoreDeadEnemy::SpawnScoreEnemyDead(Vec3 pos, int num)
{
    gameObject.SetActive(true);
    transform.SetPosition(pos);
    m_isStart = true;
    SetNumber(num);
    StartRoutine(ProcessMove());
}

void ScoreDeadEnemy::SetNumber(int num)
{
    m_targetNum = std::min(num, kMostPoints);
    m_number = std::max(m_targetNum - kPointsCountedIn, 0);
}

void ScoreDeadEnemy::InitNumber()
{
    m_dir = Random::Below(20, 160);
    m_isStart = false;
    m_isNumSet = false;
    m_enableFrame = 0;
    gameObject.SetActive(false);
}

void ScoreDeadEnemy::Start()
{
    m_player = Find<Hero>("Hero");
    m_scoreNumber = FindChild<NumberRender>("NumberRender");
    InitNumber();
}

Routine ScoreDeadEnemy::ProcessMove()
{
    while (m_isStart) {
        co_await NextFrame();
        if (!m_isNumSet)
            BeginShowing();
        if (m_enableFrame % 2 == 0) {
            m_number = std::min(m_number + 1, m_targetNum);
            m_scoreNumber->SetNumber(m_number);
        }
        m_posVec += Vec3(Util::GetCosValue(m_dir), Util::GetSinValue(m_dir), 0) * kDriftSpeed;
        transform.SetLocalPosition(m_posVec);
        if (++m_enableFrame > kLastFrame)
            InitNumber();
    }
}

void ScoreDeadEnemy::BeginShowing()
{
    switch (m_player->GetModeState()) {
    case Ship::MODE_STATE_NORMAL:
        transform.SetLocalScale(1);
        break;
    case Ship::MODE_STATE_SOUL_COLLECT:
        transform.SetLocalScale(1.2f);
        break;
    case Ship::MODE_STATE_SECOND_COLLECT:
        transform.SetLocalScale(1.4f);
        break;
    }
    m_posVec = transform.Position();
    m_isNumSet = true;
}

} // namespace lf
