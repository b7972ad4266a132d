/*
 * Flies a leaf in a straight line from where it stands to a goal, one step in each unpaused frame,
 * and then hides it.
 */
#include "bullets/effects/LelfMove.h"

#include "engine/base/Random.h"

namespace lf {

void LelfMove::StartLeaf(Vec3 goalPos, float speed)
{
    // A leaf sent off again starts its new flight from the beginning.
    StopAllRoutines();
    m_isStart = true;
    m_speed = speed;
    m_goalPos = goalPos;
    m_startPos = transform.Position();
    m_distance = 0;
    transform.SetAngle(static_cast<float>(Random::Below(0, 360)));
    gameObject.SetActive(true);
    StartRoutine(ProcessLeafMove());
}

Routine LelfMove::ProcessLeafMove()
{
    while (m_isStart) {
        co_await NextFrame();
        if (isPause)
            continue;
        m_movePos = {Lerp(Vec2(m_startPos), Vec2(m_goalPos), m_distance), 0};
        transform.SetPosition(m_movePos);
        m_distance += m_speed;
        // At a speed of 0.03 the leaf is last drawn at 0.99 of the way, as the next sum, 1.02,
        // ends the flight.
        if (m_distance > 1) {
            m_distance = 0;
            m_isStart = false;
            gameObject.SetActive(false);
        }
    }
}

} // namespace lf
