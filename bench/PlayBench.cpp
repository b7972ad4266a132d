#include "AllocationCount.h"
#include "GameSceneSetUp.h"
#include "bullets/BulletManager.h"
#include "bullets/DrawBullets.h"
#include "bullets/Target2D.h"
#include "core/EnvValue.h"
#include "core/prefs/PrefKey.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "player/Hero.h"
#include "scoring/ScoreSoulManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace lf {
namespace {

// "gameScene" of the second stage with no waves and no boss, its pools full and the ship flown in.
// The ship cannot be hit, but its box is still tested.
class QuietField {
public:
    QuietField()
    {
        LoadQuietStage(engine);
        bullets = Find<BulletManager>("GameManager").Get();
        for (int frame = 0; frame < 2000 && !IsReady(); ++frame)
            engine.Step();
        if (!IsReady())
            throw std::runtime_error("the play scene never got ready");
        hero = &FlyShipIn(engine);
    }

    bool IsReady() const
    {
        return EnvValue::LOADING_END &&
               bullets->PatternBullets().Count() == BulletManager::kPatternBulletCount;
    }

    // The whole ring, all over the field and thickest round the ship, so that every step moves, draws,
    // tests the box and measures the graze. A third of them turn (all with `allTurn`); turning ones
    // fly in circles. At most a handful of the straight ones reach the bottom of the field before the
    // next refill: `fewest_flying` counts those still flying.
    void FillTheField(bool allTurn = false)
    {
        for (int i = 0; i < BulletManager::kPatternBulletCount; ++i) {
            SEBullet& bullet = bullets->GetSEBullet();
            const float column = static_cast<float>(i % 40) / 39;
            const float row = static_cast<float>(i / 40) / 62;
            const Vec2 at = i % 5 == 0 ? Vec2(column * 2 - 1, row * 2 - 3.6f)
                                       : Vec2(column * 5.6f - 2.8f, row * 7.5f - 3);
            const bool turns = allTurn || i % 3 == 0;
            const float turn = !turns ? 0 : static_cast<float>(1 + i % 3) * (i % 2 == 0 ? 1.0f : -1.0f);
            bullet.AddBulletInfo(BULLET_MOVE_TYPE_DIR, i % 4, i * 7 % 360, 1 + i % 4, 0, 1, 0, turn);
            bullet.ShootBullet({at, 0});
        }
    }

    static constexpr int kRefill = 100;

    Engine engine;
    BulletManager* bullets = nullptr;
    Hero* hero = nullptr;
};

// What `BulletManager` runs for the ring in one frame, then the batches emptied as the late step would.
void StepFlying(Ring<SEBullet>& ring)
{
    for (SEBullet& bullet : ring) {
        if (bullet.active)
            bullet.Update();
    }
    DrawBullets::ResetAll();
}

// The step of every flying pattern bullet in one frame. The ring is fired anew every `kRefill` frames,
// untimed.
void PatternBulletStep(benchmark::State& state)
{
    QuietField field;
    const bool allTurn = state.range(0) != 0;
    auto& ring = const_cast<Ring<SEBullet>&>(field.bullets->PatternBullets());
    std::size_t allocations = 0;
    int fewestFlying = BulletManager::kPatternBulletCount;
    // The first grazes wake the gauge's glow, which allocates once in the whole run.
    field.FillTheField(allTurn);
    for (int warmUp = 0; warmUp < QuietField::kRefill; ++warmUp) {
        StepFlying(ring);
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % QuietField::kRefill == 0) {
            state.PauseTiming();
            field.FillTheField(allTurn);
            fewestFlying = std::min(fewestFlying, field.bullets->FlyingEnemyBulletCount());
            state.ResumeTiming();
        }
        const std::size_t allocationsBefore = AllocationCount();
        StepFlying(ring);
        allocations += AllocationCount() - allocationsBefore;
        if (frame % QuietField::kRefill == 0)
            fewestFlying = std::min(fewestFlying, field.bullets->FlyingEnemyBulletCount());
    }
    state.counters["fewest_flying"] = fewestFlying;
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["per_bullet"] =
        benchmark::Counter(BulletManager::kPatternBulletCount,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(PatternBulletStep)->ArgName("all_turn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A screen clear of a full ring: each bullet leaves a soul, every coin of the ring flies with its trail
// until it has paid. Each iteration is one whole frame of the scene, averaged over the coins' flight.
void ScreenClearIntoCoins(benchmark::State& state)
{
    QuietField field;
    const Ref<ScoreSoulManager> souls = Find<ScoreSoulManager>("GameManager");
    double slowestMs = 0;
    int peakCoins = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        field.FillTheField();
        field.engine.Step();
        field.bullets->HideBullet(0);
        state.ResumeTiming();
        int frames = 0;
        const std::size_t allocationsBefore = AllocationCount();
        const auto begin = std::chrono::steady_clock::now();
        do {
            const auto frameBegin = std::chrono::steady_clock::now();
            field.engine.Step();
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameBegin)
                    .count();
            slowestMs = std::max(slowestMs, ms);
            peakCoins = std::max(peakCoins, souls->FlyingCoinCount());
            ++frames;
        } while (souls->FlyingCoinCount() > 0 && frames < 1000);
        const double totalMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(totalMs / 1000 / frames);
        state.counters["frames"] = frames;
        allocations += AllocationCount() - allocationsBefore;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["peak_coins"] = peakCoins;
    state.counters["slowest_frame_ms"] = slowestMs;
}
BENCHMARK(ScreenClearIntoCoins)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

double ThreadCpuUs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A whole stage on the hardest setting with ships that cannot be hit, from the scene's first frame until
// it is left or 20,000 frames have passed. Every frame is timed: an iteration reports the 99th
// percentile, and the counters the slowest frame after the first and how many frames allocated.
void WholeStage(benchmark::State& state)
{
    constexpr int kMostFrames = 20000;
    constexpr int kBuildingFrames = 3;
    for (auto _ : state) {
        state.PauseTiming();
        Engine engine;
        engine.settings.SetInt(PrefKey::DIFFICULT, 2);
        LoadGameScene(engine, static_cast<int>(state.range(0)));
        const std::uint64_t scene = engine.world.ScenesLoaded();
        std::vector<Target2D*> hitBoxes;
        for (const Hero* hero : FindAllOfType<Hero>())
            hitBoxes.push_back(hero->GetComponent<Target2D>().Get());
        const BulletManager* bullets = Find<BulletManager>("GameManager").Get();
        state.ResumeTiming();

        std::vector<double> frameUs;
        std::vector<double> frameCpuUs; // without the time that other programs took the processor away
        int framesThatAllocated = 0;
        int mostBullets = 0;
        while (engine.world.ScenesLoaded() == scene && std::ssize(frameUs) < kMostFrames) {
            for (Target2D* hitBox : hitBoxes)
                hitBox->EnableCollision(false);
            const std::size_t allocationsBefore = AllocationCount();
            const auto begin = std::chrono::steady_clock::now();
            const double cpuBegin = ThreadCpuUs();
            engine.Step();
            frameCpuUs.push_back(ThreadCpuUs() - cpuBegin);
            frameUs.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count());
            framesThatAllocated += AllocationCount() != allocationsBefore ? 1 : 0;
            if (engine.world.ScenesLoaded() == scene)
                mostBullets = std::max(mostBullets, bullets->FlyingEnemyBulletCount());
        }
        // The scene is built in its first frames; after them, the slowest.
        const auto slowest = std::ranges::max_element(frameUs.begin() + kBuildingFrames, frameUs.end());
        state.counters["slowest_later_frame"] = static_cast<double>(slowest - frameUs.begin() + 1);
        state.counters["slowest_later_frame_us"] = *slowest;
        const auto slowestCpu =
            std::ranges::max_element(frameCpuUs.begin() + kBuildingFrames, frameCpuUs.end());
        state.counters["slowest_later_frame_cpu"] = static_cast<double>(slowestCpu - frameCpuUs.begin() + 1);
        state.counters["slowest_later_frame_cpu_us"] = *slowestCpu;
        state.counters["frames"] = static_cast<double>(frameUs.size());
        std::ranges::sort(frameUs);
        state.SetIterationTime(frameUs[frameUs.size() * 99 / 100] / 1e6);
        state.counters["frames_that_allocated"] = framesThatAllocated;
        state.counters["most_bullets"] = mostBullets;
    }
}
BENCHMARK(WholeStage)
    ->ArgName("stage_num")
    ->DenseRange(0, 4)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lf
