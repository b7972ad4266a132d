#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <vector>

namespace lf {

class EnemyMoverNew;

// A flight plan. Its ranges are drawn anew for every enemy that sets out on it.
struct EnemyPath {
    // One value, or a range with both ends included.
    struct Span {
        Span(float value) : low(value), high(value) {}
        Span(float from, float to) : low(from), high(to) {}

        float low, high;
    };

    struct Waypoint {
        enum class Kind { World, Percent, Drift };

        Kind kind;
        Span x, y; // a range in per cent gives whole numbers
        Span speed;
        int wait = 0;
        float upSpeed = 0;
    };

    // Without one the enemy stays where it is parked, and a first leg at speed 1 fetches it.
    std::optional<Vec2> start;
    std::vector<Waypoint> waypoints;

    // Replaces whatever the mover had queued.
    void AssignTo(EnemyMoverNew& mover) const;
};

} // namespace lf
