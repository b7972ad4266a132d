#include "bosses/forms/SEMoveBase.h"

#include "stage/enemies/EnemyMoverNew.h"

#include <vector>

namespace lf {

void SEMoveBase::InitMove()
{
    m_move = gameObject.AddComponent<EnemyMoverNew>();
    m_move->isBoss = true;
}

void SEMoveBase::StopMove()
{
    isStart = false;
    m_move->StopMove();
}

bool SEMoveBase::IsMoveEnd() const
{
    return m_move->IsMoveEnd();
}

void SEMoveBase::Fly(Pace pace, std::initializer_list<Waypoint> path)
{
    isStart = true;
    StartRoutine(ProcessPattern([this, pace, points = std::vector<Waypoint>(path)] {
        for (const Waypoint& point : points)
            m_move->AddMovePos(point.x, point.y, pace.speed, point.wait, pace.upspeed);
    }));
}

void SEMoveBase::Wander(int frames)
{
    isStart = true;
    StartRoutine(ProcessPattern([this, frames] { m_move->AddRandMove(frames); }));
}

// Its one step comes inside the call that starts it, so the path is there at once; it ends in the next
// frame.
Routine SEMoveBase::ProcessPattern(std::function<void()> fillPath)
{
    m_move->InitMove();
    fillPath();
    co_await NextFrame();
}

} // namespace lf
