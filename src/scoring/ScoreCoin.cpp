/*
 * Moves one pooled soul through its life: launched by `StartScoreItem`, it rises or homes with
 * each `UpdateSoul`, pays on arrival, and returns to the pool through `InitScoreItem`. `isStart`
 * marks it as in flight, and `moveState` selects the kind of motion. The hop runs on speed and
 * gravity, while homing is an interpolation from a fixed start towards the ship's current
 * position.
 */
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

// Taken off the speed once per update. A hop that starts at 1 needs 59 updates to fall to -2.5,
// and one that starts at 2 about 75.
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
    isStart = true;
    moveState = state;
}

void ScoreCoin::SetSoulColMode(int mode)
{
    m_soulAniParticle->startSize = mode == EnvValue::HERO_STATE_SECOND_SOUL_COL ? 2
                                   : mode == EnvValue::HERO_STATE_SOUL_COL      ? 1.5f
                                                                                : 1;
}

void ScoreCoin::UpdateSoul(const Payees& payees)
{
    if (!isStart || isPause)
        return;
    // The exchange comes first so that the flag is set for rising coins too. A coin launched
    // straight into homing records its start here, once; a rising one does so when its hop ends.
    if (!std::exchange(isSetPos, true) && moveState == STATE_HOMING)
        BeginHoming();

    if (moveState == STATE_RISE)
        PorcessSpawnMotion();
    else
        ProcessGoHero(payees);
}

void ScoreCoin::InitScoreItem()
{
    speed = Random::Float(1, 2);
    moveSpeed = Random::Float(0.05f, 0.09f);
    moveState = STATE_RISE;
    moveDistance = 0;
    isStart = false;
    isSetPos = false;
    heroSelectState = Ship::NotChosen;
    gameObject.SetActive(false);
}

void ScoreCoin::Awake()
{
    m_soulAniParticle = FindChild<ParticleSystem>("soul_ani");
    InitScoreItem();
}

void ScoreCoin::PorcessSpawnMotion()
{
    transform.Move({0, speed * Time::Delta(), 0});
    speed -= kGravity;
    if (speed <= kFallSpeedToHome)
        BeginHoming();
}

void ScoreCoin::BeginHoming()
{
    moveState = STATE_HOMING;
    const Vec3 start = transform.Position();
    startX = start.x;
    startY = start.y;
    moveSpeed = Random::Float(0.07f, 0.1f);
}

// The start stays put while the end follows the ship, so the path bends after it.
void ScoreCoin::ProcessGoHero(const Payees& payees)
{
    const Vec3 at = transform.Position();
    const bool isForPlayer2 = heroSelectState == Ship::Player2;
    // With a step of 0.08 the progress is 0.88 after eleven updates and 0.96 after twelve, so the
    // coin pays on the thirteenth, unless it touches the ship sooner.
    if (moveDistance >= kNearEnough ||
        payees.util->GetHeroDistance(at.x, at.y, isForPlayer2) <= kTouchDistance) {
        // The score is paid before the count grows: at a count of 100 the coin brings 100 points
        // and leaves 101. The nominal points are not used for a collected coin.
        payees.scoreUI->AddScore(kNominalPoints, true, isForPlayer2);
        payees.spiritGem->AddCount(1);
        InitScoreItem();
        return;
    }

    // The choice is made once and kept for the rest of the flight, so the coin does not swing
    // between the ships.
    if (EnvValue::IS_COOP_MODE && heroSelectState == Ship::NotChosen)
        heroSelectState = ChooseShip(*payees.ingameUI);
    const Vec2 ship = payees.util->GetHeroPos(heroSelectState == Ship::Player2);
    transform.SetXY(Lerp(Vec2(startX, startY), ship, moveDistance));
    moveDistance += moveSpeed;
}

// Without lives left for the first player the coin goes to the second. Otherwise an odd roll sends
// it to the second player, provided that player still has lives.
ScoreCoin::Ship ScoreCoin::ChooseShip(InGameUI& ingameUI)
{
    if (ingameUI.GetLifeCount() <= 0)
        return Ship::Player2;
    return ingameUI.GetCoopLifeCount() > 0 && Random::Below(0, 100) % 2 == 1 ? Ship::Player2 : Ship::Player1;
}

} // namespace lf
