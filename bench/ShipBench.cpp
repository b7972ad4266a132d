#include "AllocationCount.h"
#include "GameSceneSetUp.h"
#include "core/prefs/PrefKey.h"
#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Scene.h"
#include "player/Hero.h"
#include "stage/enemies/EnemyBase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace lf {
namespace {

// Player 1's ship at its heaviest: in the second collection with its stronger shots, firing at one
// enemy that cannot die, on the second stage with no waves. Zivuvir fires her fan, four lasers and the
// homing rings; the girl her stream, four cranes and the full wings.
void HeroVolleys(benchmark::State& state)
{
    const int heroIndex = static_cast<int>(state.range(0));
    Engine engine;
    engine.settings.SetInt(PrefKey::HEROINDEX, heroIndex);
    // A keyboard that arrived during play would pause the game.
    engine.input.Post(PadConnectEvent{0});
    LoadQuietStage(engine);
    Hero* const hero = &FlyShipIn(engine);

    GameObject& enemy = NewObject("Target", {0, 4, 0});
    enemy.tag = EnemyBase::kTag;
    enemy.AddComponent<BoxCollider2D>(Vec2(2, 1));
    enemy.AddComponent<EnemyBase>().SetEnemyInfo(1e30f, 0, false);

    for (int frame = 0; frame < 400; ++frame) {
        hero->AddGraze();
        engine.Step();
    }
    for (int press = 0; press < 2; ++press) {
        engine.input.PostTap(Key::C);
        engine.Step();
        engine.Step();
    }
    // The lead-in, and the wings' first unfolding.
    for (int frame = 0; frame < 120; ++frame)
        engine.Step();
    if (hero->GetModeState() != Ship::MODE_STATE_SECOND_COLLECT)
        throw std::runtime_error("the ship never reached its second collection");

    std::size_t allocations = 0;
    int frames = 0;
    double slowestUs = 0;
    for (auto _ : state) {
        const std::size_t allocationsBefore = AllocationCount();
        const auto begin = std::chrono::steady_clock::now();
        engine.Step();
        slowestUs = std::max(
            slowestUs,
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
        allocations += AllocationCount() - allocationsBefore;
        ++frames;
        if (hero->GetModeState() != Ship::MODE_STATE_SECOND_COLLECT) {
            state.SkipWithError("the second collection ended during the measurement");
            break;
        }
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["frames"] = frames;
    state.counters["slowest_frame_us"] = slowestUs;
}
// Fewer frames than the second collection lasts.
BENCHMARK(HeroVolleys)->ArgName("hero")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lf
