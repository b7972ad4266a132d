/*
 * Turns a flight plan into one enemy's queue: it empties the mover, places the enemy if the plan
 * has a start and adds each waypoint with its ranges already drawn, so the plan stays unchanged
 * and can serve again.
 */
#include "stage/enemies/EnemyPath.h"

#include "engine/base/Random.h"
#include "stage/enemies/EnemyMoverNew.h"

namespace lf {
namespace {

float Draw(EnemyPath::Span span, bool isWhole = false)
{
    // A fixed value takes no draw from Random.
    if (span.low == span.high)
        return span.low;
    if (isWhole)
        return static_cast<float>(Random::Between(static_cast<int>(span.low), static_cast<int>(span.high)));
    return Random::Float(span.low, span.high);
}

void Queue(EnemyMoverNew& mover, const EnemyPath::Waypoint& waypoint)
{
    using Kind = EnemyPath::Waypoint::Kind;
    if (waypoint.kind == Kind::Drift) {
        // A drift uses only its wait; the position and speed are not read.
        mover.AddRandMove(waypoint.wait);
        return;
    }

    const bool isPercent = waypoint.kind == Kind::Percent;
    const float x = Draw(waypoint.x, isPercent);
    const float y = Draw(waypoint.y, isPercent);
    const float speed = Draw(waypoint.speed);
    if (isPercent)
        mover.AddMove(x, y, speed, waypoint.wait, waypoint.upSpeed);
    else
        mover.AddMovePos(x, y, speed, waypoint.wait, waypoint.upSpeed);
}

} // namespace

void EnemyPath::AssignTo(EnemyMoverNew& mover) const
{
    mover.InitMove();
    if (start)
        mover.transform.SetPosition({*start, 0});
    for (const Waypoint& waypoint : waypoints)
        Queue(mover, waypoint);
}

} // namespace lf
