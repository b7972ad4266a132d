/*
 * Builds the flight plans by number. Small helpers make waypoints and common shapes, and Wave,
 * Zaco and the MiddleZaco functions pick among them. The result is only data: ranges stay undrawn
 * and nothing flies until the plan is assigned to a mover. A path's final point matters, since the
 * mover recycles an ordinary enemy whose finished path leaves it off the field, while one that
 * ends on the field stays.
 */
#include "stage/enemies/EnemyPaths.h"

namespace lf::EnemyPaths {
namespace {

using Span = EnemyPath::Span;
using Waypoint = EnemyPath::Waypoint;

const Vec2 kTopLeft{-4.17f, 7.72f};
const Vec2 kTopRight{3.78f, 7.72f};
const Vec2 kHighLeft{-3.69f, 11.61f};
const Vec2 kHighRight{2.73f, 11.61f};

// Added to the speed on each frame. From 0.03 it covers about 88 per cent of the leg in 57 frames,
// then creeps in near the mover's lowest speed.
constexpr float kBrake = -0.0005f;
constexpr float kGentleBrake = -0.0003f;

Waypoint World(Span x, Span y, Span speed, int wait = 0, float upSpeed = 0)
{
    return {Waypoint::Kind::World, x, y, speed, wait, upSpeed};
}

Waypoint Percent(Span x, Span y, Span speed, int wait = 0, float upSpeed = 0)
{
    return {Waypoint::Kind::Percent, x, y, speed, wait, upSpeed};
}

Waypoint Drift(int frames)
{
    return {Waypoint::Kind::Drift, 0, 0, 0, frames};
}

// Somewhere in the upper left, or right, of the field, within easy reach of the hero's fire.
Waypoint PerchLeft(float speed, int wait, float upSpeed = 0)
{
    // Waves use it twice in a row: the ranges are drawn for each waypoint, so the second leg is a
    // short shift to another spot.
    return World({-2.11f, -1.11f}, {2.3f, 3.3f}, speed, wait, upSpeed);
}

Waypoint PerchRight(float speed, int wait, float upSpeed = 0)
{
    return World({1.1f, 1.85f}, {2.3f, 3.3f}, speed, wait, upSpeed);
}

// Out through a side, low enough to cross the hero's way.
Waypoint DiveOut(Span x, float speed, float upSpeed = 0)
{
    // The x must lie beyond 5.6 on either side for the enemy to be recycled, and that happens only
    // after the 180 frames of waiting.
    return World(x, {-2.33f, -2.13f}, speed, 180, upSpeed);
}

EnemyPath From(Vec2 start, std::vector<Waypoint> waypoints)
{
    return {start, std::move(waypoints)};
}

// Jumps to a point just off the field, in per cent, and flies on from there.
EnemyPath EnterAt(Span x, Span y, std::vector<Waypoint> waypoints)
{
    // With no start given, this leg sets off from wherever the enemy is; at speed 1 it is there on
    // the second step.
    waypoints.insert(waypoints.begin(), Percent(x, y, 1));
    return {std::nullopt, std::move(waypoints)};
}

EnemyPath Sink(Vec2 start)
{
    // About 1000 frames straight down; from 11.61 that is some 0.019 units a frame.
    return From(start, {World(start.x, -7.4f, 0.001f)});
}

// One of five places in a row, counted from the corner that it comes from. The nearest is the hastiest.
EnemyPath Row(bool isFromLeft, int place)
{
    // Places 0 to 4 give 15, 30, 45, 60 and 75 per cent, or 85 down to 25 from the right.
    const float inset = 15.0f * static_cast<float>(place + 1);
    const bool isNearest = place == 0;
    return From(isFromLeft ? kTopLeft : kTopRight,
                {Percent(isFromLeft ? inset : 100 - inset, 80, isNearest ? 0.02f : 0.015f), Drift(300),
                 Percent(isFromLeft ? 110 : -10, 0, isNearest ? 0.002f : 0.0015f, 120)});
}

EnemyPath Column(float x, float stopY)
{
    return EnterAt(x, 110, {Percent(x, stopY, 0.002f, 240), Percent(x, -15, 0.002f)});
}

} // namespace

// Numbers outside 1 to 46 sink from the upper right instead of giving an empty path.
EnemyPath Wave(int number)
{
    const Span lane{65, 74};
    const Span exitLane{60, 79};
    const Span anyHeight{40, 94};

    // clang-format off
    switch (number) {
    case 1: return From(kTopLeft, {PerchLeft(0.02f, 0, kBrake), PerchLeft(0.01f, 180), DiveOut({6.84f, 7.84f}, 0.01f)});
    case 2: return From(kTopRight, {PerchRight(0.03f, 0, kBrake), PerchRight(0.01f, 180), DiveOut({-7.2f, -7}, 0.01f)});
    case 3: return Sink(kHighLeft);
    case 4: case 5: case 6: case 7: case 8: return Row(true, number - 4);
    case 9: case 10: case 11: case 12: case 13: return Row(false, number - 9);

    case 14: return EnterAt(-5, 60, {Percent(60, 65, 0.02f), Percent(50, 110, 0.005f)});
    case 15: return EnterAt(-5, 65, {Percent(60, 70, 0.01f), Percent(40, 110, 0.005f)});
    case 16: return EnterAt(105, 60, {Percent(40, 65, 0.02f), Percent(50, 110, 0.005f)});
    case 17: return EnterAt(105, 65, {Percent(40, 70, 0.01f), Percent(60, 110, 0.005f)});

    case 18: return From(kTopLeft, {PerchLeft(0.03f, 120, kBrake), PerchLeft(0.01f, 120), World(6.82f, 6.32f, 0.01f)});
    // No exit: the last perch lies on the field, so the mover does not recycle the enemy and it
    // stays there.
    case 19: return From(kTopRight, {PerchRight(0.03f, 120, kBrake), PerchRight(0.01f, 120)});
    case 20: return From(kTopLeft, {PerchLeft(0.03f, 180, kBrake), PerchLeft(0.01f, 180),
                                    DiveOut({6.84f, 7.84f}, 0.03f, kBrake)});
    case 21: return From(kTopRight, {PerchRight(0.03f, 180, kBrake), PerchRight(0.01f, 180),
                                     DiveOut({-7.77f, -7.17f}, 0.03f, kBrake)});

    case 22: return EnterAt(-5, 60, {Percent(70, 61, 0.02f), Percent(70, 110, 0.005f)});
    case 23: return EnterAt(115, 60, {Percent(30, 61, 0.02f), Percent(30, 110, 0.005f)});
    case 24: return EnterAt(75, 110, {Percent(75, 70, 0.005f, 120), Percent(-15, 75, 0.005f)});
    case 25: return EnterAt(25, 110, {Percent(25, 70, 0.005f, 120), Percent(115, 75, 0.005f)});
    // The x ranges are drawn separately, so an enemy may enter at 20 per cent and stop at 60.
    case 26: return EnterAt({10, 69}, 110, {Percent({10, 69}, lane, 0.01f, 60), Percent(115, exitLane, 0.01f)});
    case 27: return EnterAt({10, 69}, 110, {Percent({10, 69}, lane, 0.01f, 60), Percent(-15, exitLane, 0.01f)});

    case 28: return Column(45, 70);
    case 29: return Column(80, 50);
    case 30: return Column(55, 50);
    case 31: return Column(20, 50);
    case 32: return EnterAt({5, 94}, 110, {Percent({35, 64}, -15, {0.005f, 0.007f})});
    // As the last waypoint, the drift has the enemy recycled as soon as it strays off the field.
    case 33: return EnterAt(45, 110, {Percent(45, 70, 0.02f, 240, kGentleBrake), Drift(100000)});

    case 34: return EnterAt(-10, lane, {Percent({5, 34}, lane, 0.03f, 500), Percent(110, exitLane, 0.01f)});
    case 35: return EnterAt(110, lane, {Percent({65, 94}, lane, 0.03f, 500), Percent(-10, exitLane, 0.01f)});
    // The exit follows a drift and so runs at double speed, about 50 frames instead of 100.
    case 36: return EnterAt(-10, lane, {Percent({5, 34}, lane, 0.03f), Drift(1000), Percent(110, exitLane, 0.01f)});
    case 37: return EnterAt(110, lane, {Percent({65, 94}, lane, 0.03f), Drift(1000), Percent(-10, exitLane, 0.01f)});
    case 38: return EnterAt(-10, lane, {Percent({70, 84}, lane, 0.003f), Drift(1000), Percent(110, exitLane, 0.01f)});
    case 39: return EnterAt(110, lane, {Percent({16, 30}, lane, 0.003f), Drift(1000), Percent(-10, exitLane, 0.01f)});

    case 40: return EnterAt(-10, anyHeight, {Percent({30, 84}, anyHeight, 0.01f), Drift(300),
                                             Percent(110, anyHeight, 0.005f)});
    case 41: return EnterAt(110, anyHeight, {Percent({15, 69}, anyHeight, 0.01f), Drift(300),
                                             Percent(-10, anyHeight, 0.005f)});
    case 42: return EnterAt({40, 94}, 110, {Percent({40, 94}, {40, 74}, 0.01f), Drift(300),
                                            Percent({40, 94}, -10, 0.005f)});

    case 43: return EnterAt(-10, 85, {Percent(40, 85, 0.02f, 600), Percent(110, 85, 0.005f)});
    case 44: return EnterAt(110, 60, {Percent(60, 60, 0.02f, 600), Percent(-10, 60, 0.005f)});
    case 45: return EnterAt(-10, 35, {Percent(40, 35, 0.02f, 600), Percent(110, 35, 0.005f)});
    case 46: return EnterAt(45, 110, {Percent(45, 73, 0.02f, 240, kGentleBrake)});
    default: return Sink(kHighRight);
    }
    // clang-format on
}

// Numbers 0 to 2 are Waves 18 to 20, 3 is Wave 21 with an exit one unit nearer, and 4 to 17 match
// Wave. Others give an empty path, on which the mover does nothing.
EnemyPath Zaco(int number)
{
    if (number >= 0 && number <= 2)
        return Wave(18 + number);
    if (number == 3) {
        return From(kTopRight, {PerchRight(0.03f, 180, kBrake), PerchRight(0.01f, 180),
                                DiveOut({-6.77f, -6.17f}, 0.03f, kBrake)});
    }
    return number >= 4 && number <= 17 ? Wave(number) : EnemyPath{};
}

EnemyPath MiddleZaco(int number)
{
    return number == 0 || number == 1 ? Wave(1 + number) : EnemyPath{};
}

EnemyPath MiddleZaco2(int number)
{
    return number == 0 || number == 1 ? Sink(number == 0 ? kHighRight : kHighLeft) : EnemyPath{};
}

EnemyPath MiddleZaco3(int number)
{
    switch (number) {
    case 0:
        // After its stop it takes about 1000 frames to cross to the far side.
        return From(kHighRight, {World(2.73f, 3.47f, 0.003f, 180), World(-6.86f, -0.73f, 0.001f, 180)});
    case 1:
        return From(kHighLeft, {World(-2.94f, 3.47f, 0.003f, 180), World(6.86f, -0.73f, 0.001f, 180)});
    case 2:
        // After the drift the climb out takes about 167 frames, not 333.
        return EnterAt(40, 110, {Percent(40, 70, 0.003f), Drift(500), Percent(40, 110, 0.003f)});
    default:
        return {};
    }
}

} // namespace lf::EnemyPaths
