/*
 * Flies a spark from a random point near the given position to just above the ship, following the
 * ship as it moves, with m_distance as the progress from 0 to 1.
 */
#include "player/hud/SoulGetEffUnit.h"

#include "engine/base/Random.h"

namespace lf {
namespace {

constexpr Vec2 kGoalOffset{0, 0.1f};

float Scatter()
{
    const float distance = Random::Float(0.6f, 1);
    return Random::Between(0, 99) % 2 == 1 ? -distance : distance;
}

} // namespace

void SoulGetEffUnit::StartEffect(Vec3 startPos)
{
    // Progress above 0 marks a flight under way; OnDisable sets it back to 0.
    if (m_distance > 0)
        return;
    startPos.x += Scatter();
    startPos.y += Scatter();
    transform.SetXY(startPos);
    StartRoutine(Fly(startPos, Random::Float(0.02f, 0.06f)));
}

Routine SoulGetEffUnit::Fly(Vec2 from, float speed)
{
    // At 0.02 a frame the flight takes about 50 frames, at 0.06 it takes 17.
    while (m_distance <= 1) {
        co_await NextFrame();
        const Vec2 goal = Vec2(m_heroPos->transform.Position()) + kGoalOffset;
        transform.SetPosition({Lerp(from, goal, m_distance), 0});
        m_distance += speed;
    }
    gameObject.SetActive(false);
}

} // namespace lf
