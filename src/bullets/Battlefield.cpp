/*
 * Gives enemy bullets their link to the rest of the play scene. `Survey` must run first, since the
 * other calls use the objects and settings it stores. Aiming picks a ship anew for each call,
 * while grazing measures against ship positions that are read once and reused until
 * `ForgetShipPositions` drops them.
 */
#include "bullets/Battlefield.h"

#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/Util.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Random.h"
#include "player/Hero.h"
#include "player/coop/CoopHero.h"
#include "player/hud/InGameUI.h"
#include "scoring/ScoreSoulManager.h"
#include "scoring/ScoreUI.h"

namespace lf {
namespace {

constexpr PerDifficulty<float> kPatternReach{.easy = EnvValue::ADD_GRAZE_DISTANCE_EASY,
                                             .normal = EnvValue::ADD_GRAZE_DISTANCE,
                                             .hard = EnvValue::ADD_GRAZE_DISTANCE,
                                             .extreme = EnvValue::ADD_GRAZE_DISTANCE};
constexpr PerDifficulty<float> kFirstStageReach{
    .easy = 0.95f, .normal = 1.2f, .hard = 0.95f, .extreme = 0.95f};

} // namespace

void Battlefield::Survey()
{
    m_util = Find<Util>("GameManager");
    m_soulManager = Find<ScoreSoulManager>("GameManager");
    m_hero = Find<Hero>("Hero");
    m_scoreUI = Find<ScoreUI>("Score");
    if (EnvValue::IS_COOP_MODE) {
        m_coopHero = Find<CoopHero>("CoopHero");
        m_ingameUI = Find<InGameUI>("InGameUI");
    }

    const int difficulty = CustomPlayerPrefs::GetInt(PrefKey::DIFFICULT);
    // The settings are read here alone, so a difficulty changed later has no effect on grazing
    // until the next survey.
    m_patternReach = kPatternReach.At(difficulty);
    m_firstStageReach = kFirstStageReach.At(difficulty);
    m_doesGrazingFillGauge =
        CustomPlayerPrefs::GetInt(PrefKey::SOULGAUGEMODE) == EnvValue::SOUL_COL_MODE_GRAZE;
}

bool Battlefield::ChooseCoopShip() const
{
    // This test has to come first, because `m_ingameUI` is looked up only in co-op.
    if (!EnvValue::IS_COOP_MODE)
        return false;
    if (m_ingameUI->GetLifeCount() <= 0)
        return true;
    // Lots are drawn only while both players have lives. A draw of 50 still goes to the first
    // player's ship; 51 goes to the co-op ship.
    return m_ingameUI->GetCoopLifeCount() > 0 && Random::Below(0, 100) > 50;
}

float Battlefield::AimFrom(Vec2 from) const
{
    return m_util->GetHeroDir(from.x, from.y, ChooseCoopShip());
}

void Battlefield::LeaveSoul(Vec2 at) const
{
    m_soulManager->SpawnScoreSoul({at, 0}, ScoreCoin::STATE_RISE);
}

void Battlefield::AwardKill(Vec2 at) const
{
    m_scoreUI->SpawnDeadEenemyScore({at, 0});
}

// A bullet offers a graze in every frame in which it is near; the ship decides how often one counts.
void Battlefield::Graze(Vec2 at, float reach, bool countsForPlayer1)
{
    if (!m_knowsShipPositions) [[unlikely]]
        ReadShipPositions();
    // A bullet exactly at `reach` counts. `countsForPlayer1` holds back the first ship only; the
    // co-op ship below is tested either way.
    if (countsForPlayer1 && Util::GetDistanceFrom(m_heroPos, at.x, at.y) <= reach)
        m_hero->AddGraze();
    if (!EnvValue::IS_COOP_MODE)
        return;
    // Tries again if the survey found no co-op ship.
    if (!m_coopHero)
        m_coopHero = Find<CoopHero>("CoopHero");
    if (Util::GetDistanceFrom(m_coopHeroPos, at.x, at.y) <= reach)
        m_coopHero->AddGraze();
}

void Battlefield::ReadShipPositions()
{
    m_heroPos = m_util->GetHeroPos(false);
    if (EnvValue::IS_COOP_MODE)
        m_coopHeroPos = m_util->GetHeroPos(true);
    m_knowsShipPositions = true;
}

} // namespace lf
