#pragma once

#include <cstdint>

// The simulated clock of the current world: every frame adds 1 / the target frame rate, whatever the
// wall clock does. Pausing the game does not stop it.
namespace lf::Time {

// The slack in comparing times: sixty rounded sixtieths must count as a second.
inline constexpr double kTolerance = 1e-5;

// Seconds that this frame stands for. It needs no smoothing.
float Delta();
// Seconds since the world began.
double Now();
// The number of the running frame; the first is 1.
std::int64_t Frame();

int TargetFrameRate();
// Takes effect with the next frame.
void SetTargetFrameRate(int framesPerSecond);

} // namespace lf::Time
