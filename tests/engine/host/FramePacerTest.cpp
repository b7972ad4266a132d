/*
 * Runs the pacer against simulated monitors and a clock kept by the test, so no real time passes.
 * Each turn asks `Next` for a plan, counts its steps and moves the clock by the wait, the work and
 * the delay until the next refresh.
 */
#include "engine/host/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lf {
namespace {

struct Monitor {
    double trueRate; // 0 when presenting does not wait
    double reportedRate;
    double expectedSteps; // a second
    bool isEven;          // every picture is one step, and stays as long as the others
};

TEST(FramePacerTest, KeepsTheGamesSpeedOnAnyMonitor)
{
    constexpr double kSeconds = 100;
    constexpr double kWork = 0.002;
    const Monitor monitors[] = {{60, 60, 60, true},      {59.94, 60, 59.94, true}, {119.88, 120, 59.94, true},
                                {241, 241, 60.25, true}, {144, 144, 60, false},    {75, 75, 60, false},
                                {50, 50, 60, false},     {30, 30, 60, false},      {0, 60, 60, true},
                                {0, 0, 60, true}};
    for (const Monitor& monitor : monitors) {
        SCOPED_TRACE(monitor.trueRate);
        double now = 0.003;
        FramePacer pacer(now);
        int steps = 0;
        int unevenPictures = 0;
        while (now < kSeconds) {
            const double shownAt = now;
            const FramePacer::Plan plan = pacer.Next(now, 60, monitor.reportedRate);
            steps += plan.steps;
            // The pacer's wait comes before presenting. Where the true rate is 0, it alone holds
            // the speed.
            now += plan.wait + kWork;
            if (monitor.trueRate > 0)
                now = std::ceil(now * monitor.trueRate) / monitor.trueRate;
            const bool isUneven =
                plan.steps != 1 || std::abs(now - shownAt - 1 / monitor.expectedSteps) > 1e-4;
            // The first two seconds are left out, giving the pacer time to settle.
            unevenPictures += now > 2 && isUneven;
        }
        EXPECT_NEAR(steps / kSeconds, monitor.expectedSteps, 0.15);
        EXPECT_EQ(unevenPictures == 0, monitor.isEven) << unevenPictures;
    }
}

TEST(FramePacerTest, ForgetsALongStallAndFollowsASlowDown)
{
    FramePacer pacer(0);
    // Five seconds at 60 steps would be 300. The stall is cut to 3, so the game does not race to
    // catch up.
    EXPECT_EQ(pacer.Next(5, 60, 60).steps, 3);
    EXPECT_EQ(pacer.Next(5, 10, 60).steps, 1);
    EXPECT_NEAR(pacer.Next(5 + 1.0 / 60, 10, 60).wait, 0.1, 1e-3);
}

} // namespace
} // namespace lf
