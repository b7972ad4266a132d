/*
 * Brings a play scene to a known starting point: settings as for a new run, then the scene loaded,
 * then optionally an empty field with the ship under control. Each loader builds on BeginLoading,
 * which returns before the scene has run a frame, so that objects can still be switched off.
 */
#include "support/PlayTest.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "player/Hero.h"
#include "player/hud/InGameUI.h"

namespace lf {

PlayTest::PlayTest(const EngineOptions& options) : EngineTest(options)
{
    for (const char* key : {PrefKey::LIFECOUNT, PrefKey::COOPLIFECOUNT})
        settings.SetInt(key, EnvValue::BASE_LIFE_COUNT);
    for (const char* key : {PrefKey::BOMBCOUNT, PrefKey::COOPBOMBCOUNT})
        settings.SetInt(key, EnvValue::BASE_BOMB_COUNT);
    for (const char* key : {PrefKey::SCORE, PrefKey::HIGHSCORE})
        settings.SetString(key, "0");
}

void PlayTest::BeginLoading(const IntSettings& values, std::string_view scene)
{
    // Written after the constructor's defaults, so a test's values win.
    for (const auto& [key, value] : values)
        settings.SetInt(key, value);
    RunFrames(); // lets a pad that was just connected arrive first
    world.LoadSceneNow(scene);
}

void PlayTest::LoadPlay(const IntSettings& values, std::string_view scene)
{
    BeginLoading(values, scene);
    RunUntil([] { return EnvValue::LOADING_END; }, 600);
}

void PlayTest::LoadEmptyField(const IntSettings& values)
{
    BeginLoading(values);
    // These must be off before the first frame of the scene, or they could start a stage.
    for (const char* name : {"EnemyManager", "StageManager"}) {
        if (const Ref<GameObject> driver = Find(name))
            driver->SetActive(false);
    }
    RunUntil([] { return EnvValue::LOADING_END; }, 600);

    // With the drivers off, the doors and the hero's flight have to be started by hand.
    Find<InGameUI>("InGameUI")->MoveBackUI(InGameUI::kDoorsOpen, 0);
    const Ref<Hero> hero = Find<Hero>("Hero");
    hero->StartFirstPos();
    RunUntil([&] { return !hero->IsKeyStopped(); }, 600);
}

Vec2 PlayTest::PlaceOf(Vec2 uiPoint)
{
    const Vec2 place = Find<Camera>("UICamera")->WorldToScreenPoint({uiPoint, 0}) / Screen::kSize;
    // Screen points count y from the bottom, finger places from the top: a height of 0.9 becomes
    // 0.1.
    return {place.x, 1 - place.y};
}

} // namespace lf
