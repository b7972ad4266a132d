#pragma once

namespace lf {

// Decides when the window loop steps, so that the game runs at one speed on any monitor.
class FramePacer {
public:
    // After a longer stall the game slows down rather than leaps ahead.
    static constexpr int kMaxSteps = 3;

    struct Plan {
        double wait = 0; // seconds to sleep first
        int steps = 1;   // before the next picture
    };

    explicit FramePacer(double now) : m_due(now) {}

    // Times are seconds on any steady clock; `refreshRate` is 0 when unknown.
    Plan Next(double now, int stepsPerSecond, double refreshRate);

private:
    double m_due;
};

} // namespace lf
