/*
 * Times `World::Step` under two loads: objects that are switched off, and routines that wake once
 * a frame. The same counting component serves both, and the world is filled before the timed loop
 * starts.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <benchmark/benchmark.h>

namespace lf {
namespace {

class Counter final : public Component {
public:
    Routine CountForEver()
    {
        for (;; ++m_count)
            co_await NextFrame();
    }

private:
    void Update() override { ++m_count; }

    long m_count = 0;
};

void FrameWithInactiveObjects(benchmark::State& state)
{
    World world;
    for (int i = 0; i < state.range(0); ++i)
        NewObject("pooled").AddComponent<Counter>().gameObject.SetActive(false);
    for (auto _ : state)
        world.Step();
}
// The run with 0 objects is the baseline to compare the 2500 with.
BENCHMARK(FrameWithInactiveObjects)->Arg(0)->Arg(2500);

void FrameWithRoutines(benchmark::State& state)
{
    World world;
    for (int i = 0; i < state.range(0); ++i) {
        Counter& counter = NewObject("busy").AddComponent<Counter>();
        // Disabled, so that the frame measures resumed routines rather than `Update`.
        counter.SetEnabled(false);
        counter.StartRoutine(counter.CountForEver());
    }
    for (auto _ : state)
        world.Step();
}
BENCHMARK(FrameWithRoutines)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lf
