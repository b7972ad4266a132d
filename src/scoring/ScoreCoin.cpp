#include "scoring/ScoreCoin.h"

#include "core/EnvValue.h"
#include "core/Util.h"
#include "engine/base/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "player/hud/InGameUI.h"
#include "scoring/ScoreUI.h"
#include "scoring/digits/NewNumbers.h"

namespace lf {
namespace {

constexpr float kGravity = 0.06f;
constexpr float kFallSpeedToHome = -2.5f;
constexpr float kTouchDistance = 0.01f;
constexpr double kNearEnough = 0.9; // of the way home
constexpr int kNominalPoints = 1000;

} // namespace

void ScoreCoin::StartScoreItem(Vec3 pos, int state)
{
    transform.SetPosition(pos);
    gameObject.SetActive(true);
    m_isStart = true;
    m_moveState = state;
}

void ScoreCoin::SetSoulColMode(int mode)
{
    m_soulAniParticle->startSize = mode == EnvValue::HERO_STATE_SECOND_SOUL_COL ? 2
                                   : mode == EnvValue::HERO_STATE_SOUL_COL      ? 1.5f
                                                                                : 1;
}

void ScoreCoin::UpdateSoul(const Payees& payees)
{
    if (!m_isStart || isPause)
        return;
    if (!std::exchange(m_isSetPos, true) && m_moveState == STATE_HOMING)
        BeginHoming();

    if (m_moveState == STATE_RISE)
        PorcessSpawnMotion();
    else
        ProcessGoHero(payees);
}

void ScoreCoin::InitScoreItem()
{
    m_speed = Random::Float(1, 2);
    m_moveSpeed = Random::Float(0.05f, 0.09f);
    m_moveState = STATE_RISE;
    m_moveDistance = 0;
    m_isStart = false;
    m_isSetPos = false;
    m_heroSelectState = Ship::NotChosen;
    gameObject.SetActive(false);
}

void ScoreCoin::Awake()
{
    m_soulAniParticle = FindChild<ParticleSystem>("soul_ani");
    InitScoreItem();
}

void ScoreCoin::PorcessSpawnMotion()
{
    transform.Move({0, m_speed * Time::Delta(), 0});
    m_speed -= kGravity;
    if (m_speed <= kFallSpeedToHome)
        BeginHoming();
}

void ScoreCoin::BeginHoming()
{
    m_moveState = STATE_HOMING;
    m_start = transform.Position();
    m_moveSpeed = Random::Float(0.07f, 0.1f);
}

// The start stays put while the end follows the ship, so the path bends after it.
void ScoreCoin::ProcessGoHero(const Payees& payees)
{
    const Vec3 at = transform.Position();
    const bool isForPlayer2 = m_heroSelectState == Ship::Player2;
    if (m_moveDistance >= kNearEnough ||
        payees.util->GetHeroDistance(at.x, at.y, isForPlayer2) <= kTouchDistance) {
        payees.scoreUI->AddScore(kNominalPoints, true, isForPlayer2);
        payees.spiritGem->AddCount(1);
        InitScoreItem();
        return;
    }

    if (EnvValue::IS_COOP_MODE && m_heroSelectState == Ship::NotChosen)
        m_heroSelectState = ChooseShip(*payees.ingameUI);
    const Vec2 ship = payees.util->GetHeroPos(m_heroSelectState == Ship::Player2);
    transform.SetXY(Lerp(m_start, ship, m_moveDistance));
    m_moveDistance += m_moveSpeed;
}

ScoreCoin::Ship ScoreCoin::ChooseShip(InGameUI& ingameUI)
{
    if (ingameUI.GetLifeCount() <= 0)
        return Ship::Player2;
    return ingameUI.GetCoopLifeCount() > 0 && Random::Below(0, 100) % 2 == 1 ? Ship::Player2 : Ship::Player1;
}

} // namespace lf
