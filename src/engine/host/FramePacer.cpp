#include "engine/host/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr double kSnapTolerance = 0.01;
// Of a step. Small, because it is lost for good where presenting does not wait for the refresh.
constexpr double kMaxNudge = 0.002;

} // namespace

FramePacer::Plan FramePacer::Next(double now, int stepsPerSecond, double refreshRate)
{
    // On a monitor that nearly fits, a step lasts a whole number of refreshes: a speed that is off by
    // under 1 % cannot be felt, but a doubled or dropped picture can be seen.
    const double refreshesPerStep = std::max(1.0, std::round(refreshRate / stepsPerSecond));
    const bool snaps = std::abs(refreshRate / (refreshesPerStep * stepsPerSecond) - 1) <= kSnapTolerance;
    const double period = snaps ? refreshesPerStep / refreshRate : 1.0 / stepsPerSecond;

    // Monitors report a rounded rate, so the schedule also gives way a little to their true beat:
    // `now` is just after a refresh.
    if (snaps && now > m_due) {
        m_due = std::min(now, m_due + period * kSnapTolerance);
    } else if (snaps) {
        const double offBeat = std::remainder(now - m_due, 1 / refreshRate);
        m_due += std::clamp(offBeat, -period * kMaxNudge, period * kMaxNudge);
    }

    const double lateness = now - m_due;
    if (lateness >= kMaxSteps * period) {
        m_due = now + period;
        return {.steps = kMaxSteps};
    }
    const int steps = 1 + static_cast<int>(std::max(lateness, 0.0) / period);
    m_due += steps * period;
    return {.wait = std::max(-lateness, 0.0), .steps = steps};
}

} // namespace lf
