/*
 * Copies the play state into the frame's JSON and raises the run's peaks. The objects it reads are
 * looked up once per scene load and kept between frames, so AfterFrame has to refresh them before
 * it reads anything. Whether a HUD was found decides if the scene is reported at all.
 */
#include "playtest/GameWatcher.h"

#include "bosses/BossHP.h"
#include "bullets/BulletManager.h"
#include "engine/Engine.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "player/coop/CoopHero.h"
#include "player/hud/InGameUI.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/ScoreSoulManager.h"
#include "scoring/ScoreUI.h"
#include "stage/enemies/EnemyBase.h"

#include <nlohmann/json.hpp>

namespace lf::playtest {

void GameWatcher::AfterFrame(Engine& engine, ActiveObjects active, nlohmann::ordered_json& state,
                             Peaks& peaks)
{
    // Compares the count of loads, not a scene name, so loading the same scene again also renews
    // the references.
    if (m_scenesSeen != engine.world.ScenesLoaded()) {
        m_scenesSeen = engine.world.ScenesLoaded();
        LookAround();
    }
    // Past this point the hero, score, souls, bullets and coins are used unchecked: a scene with a
    // HUD must have them as well.
    if (!m_hud)
        return;

    const Vec2 position = m_hero->GetPosition();
    const int enemyBullets = m_bullets->FlyingEnemyBulletCount();
    state["hero"] = {{"x", position.x},
                     {"y", position.y},
                     {"mode", m_hero->GetModeState()},
                     {"gauge", m_hero->SoulGauge()}};
    // Without a second ship the "coop" key is left out altogether.
    if (const CoopHero* coop = m_coopHero.Get()) {
        const Vec2 coopPosition = coop->transform.Position();
        state["coop"] = {{"x", coopPosition.x},
                         {"y", coopPosition.y},
                         {"mode", coop->GetModeState()},
                         {"gauge", coop->SoulGauge()},
                         {"lives", m_hud->GetCoopLifeCount()}};
    }
    state["paused"] = m_hero->control->IsPaused();
    state["lives"] = m_hud->GetLifeCount();
    state["bombs"] = m_hud->GetBombCount();
    state["score"] = m_score->GetScore();
    state["souls"] = m_souls->GetCount();
    state["enemies"] = std::ranges::count_if(
        active, [](const GameObject* object) { return object->tag == EnemyBase::kTag; });
    state["enemy_bullets"] = enemyBullets;
    // A scene without a boss reports 0, the same as a boss with no health left.
    state["boss_hp"] = m_bossHp ? m_bossHp->GetBossHp() : 0.0f;

    peaks.enemyBullets = std::max(peaks.enemyBullets, enemyBullets);
    peaks.coins = std::max(peaks.coins, m_coins->FlyingCoinCount());
}

void GameWatcher::LookAround()
{
    m_hero = FindOfType<Hero>();
    m_coopHero = FindOfType<CoopHero>();
    m_hud = FindOfType<InGameUI>();
    m_score = FindOfType<ScoreUI>();
    m_souls = FindOfType<SoulCountUI>();
    m_bullets = FindOfType<BulletManager>();
    m_coins = FindOfType<ScoreSoulManager>();
    m_bossHp = FindOfType<BossHP>();
}

} // namespace lf::playtest
