#include "core/Util.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace lf {
namespace {

// One frame of motion for a screenful of bullets, each with its own direction and speed.
void BulletSteps(benchmark::State& state)
{
    struct Bullet {
        int dir, speed;
        Vec3 position;
    };
    std::vector<Bullet> bullets;
    for (int i = 0; i < state.range(0); ++i)
        bullets.push_back({i * 37 % 360, 1 + i * 13 % Util::kMaxSpeed, {}});
    for (auto _ : state) {
        for (Bullet& bullet : bullets)
            bullet.position += Util::GetNextPos(bullet.dir, bullet.speed);
        benchmark::DoNotOptimize(bullets.data());
    }
}
BENCHMARK(BulletSteps)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lf
