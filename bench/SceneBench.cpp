#include "core/prefs/PrefKey.h"
#include "engine/Engine.h"
#include "scenes/Scenes.h"

#include <benchmark/benchmark.h>

namespace lf {
namespace {

// Loading a scene and running its first frame, as a player waits for it once the doors have shut.
// Pictures and sounds stay cached after the first load, as they do in the game.
void SceneLoad(benchmark::State& state, const char* scene, int stage)
{
    Engine engine;
    for (const auto key :
         {PrefKey::LIFECOUNT, PrefKey::BOMBCOUNT, PrefKey::COOPLIFECOUNT, PrefKey::COOPBOMBCOUNT})
        engine.settings.SetInt(key, 4);
    engine.settings.SetInt(PrefKey::STAGENUM, stage);
    RegisterScenes(engine.world);
    for (auto _ : state) {
        engine.world.LoadSceneNow(scene);
        engine.Step();
    }
}
BENCHMARK_CAPTURE(SceneLoad, title, "title", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, tutorial, "tutorial", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, stage1, "gameScene", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, stage2, "gameScene", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, stage4, "gameScene", 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, bossRush, "bossRush", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, result, "result", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, credits, "credits", 0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace lf
