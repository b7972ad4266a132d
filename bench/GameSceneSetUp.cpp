/*
 * Brings an engine to a known point of play for the benchmarks. The steps build on each other:
 * `LoadQuietStage` loads the game scene and waits for it, and `FlyShipIn` needs that scene's doors
 * and ship to be there.
 */
#include "GameSceneSetUp.h"

#include "bullets/Target2D.h"
#include "core/EnvValue.h"
#include "core/prefs/PrefKey.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "player/Hero.h"
#include "player/hud/InGameUI.h"
#include "scenes/Scenes.h"

#include <stdexcept>

namespace lf {

void LoadGameScene(Engine& engine, int stageNum)
{
    RegisterScenes(engine.world);
    for (const char* key : {PrefKey::LIFECOUNT, PrefKey::BOMBCOUNT})
        engine.settings.SetInt(key, EnvValue::BASE_LIFE_COUNT);
    engine.settings.SetString(PrefKey::SCORE, "0");
    engine.settings.SetString(PrefKey::HIGHSCORE, "0");
    engine.settings.SetInt(PrefKey::STAGENUM, stageNum);
    engine.Step();
    engine.world.LoadSceneNow("gameScene");
}

void LoadQuietStage(Engine& engine)
{
    LoadGameScene(engine, 1);
    // Switched off before the scene's first frame, which `LoadGameScene` leaves to come. A name
    // that is not found is skipped.
    for (const char* name : {"EnemyManager", "StageManager"}) {
        if (const Ref<GameObject> driver = Find(name))
            driver->SetActive(false);
    }
    for (int frame = 0; frame < 2000 && !EnvValue::LOADING_END; ++frame)
        engine.Step();
    if (!EnvValue::LOADING_END)
        throw std::runtime_error("the play scene never loaded");
}

Hero& FlyShipIn(Engine& engine)
{
    Find<InGameUI>("InGameUI")->MoveBackUI(InGameUI::kDoorsOpen, 0);
    Hero& hero = *Find<Hero>("Hero").Get();
    hero.StartFirstPos();
    // Ends once the ship's keys are no longer stopped, or after 600 frames.
    for (int frame = 0; frame < 600 && hero.IsKeyStopped(); ++frame)
        engine.Step();
    hero.GetComponent<Target2D>()->EnableCollision(false);
    return hero;
}

} // namespace lf
