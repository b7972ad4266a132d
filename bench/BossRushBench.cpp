#include "core/prefs/PrefKey.h"
#include "playtest/Playtest.h"

#include <benchmark/benchmark.h>

namespace lf {
namespace {

// The boss rush as a player gets there: from the title, on hard, with the girl, flown by the autopilot with
// ships that cannot be hit, for the first 32,000 frames of its 45,515. Its fights keep the screen full of
// souls, and so of the points that burst out where they are collected.
// An iteration reports the 99th percentile of the game's step, which leaves out the autopilot's own
// looking; the counters give the median and the slowest step, in whole microseconds.
void BossRushStep(benchmark::State& state)
{
    const playtest::Options options{
        .ints = {{PrefKey::GAMEMODE, 1}, {PrefKey::DIFFICULT, 1}, {PrefKey::HEROINDEX, 1}},
        .frames = 32000,
        .autopilot = true,
        .invincible = true,
    };
    for (auto _ : state) {
        const playtest::Report report = playtest::Run(options);
        if (!report.errors.empty()) {
            state.SkipWithError(report.errors.front().c_str());
            return;
        }
        state.SetIterationTime(report.step.p99 / 1e6);
        state.counters["step_p50_us"] = report.step.p50;
        state.counters["step_max_us"] = report.step.max;
        state.counters["frames"] = report.frames;
        state.counters["peak_coins"] = report.peak.coins;
    }
}
BENCHMARK(BossRushStep)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lf
