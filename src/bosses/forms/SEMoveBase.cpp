#include "bosses/forms/SEMoveBase.h"

#include "stage/enemies/EnemyMoverNew.h"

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
    m_move->InitMove();
    for (const Waypoint& point : path)
        m_move->AddMovePos(point.x, point.y, pace.speed, point.wait, pace.upspeed);
}

void SEMoveBase::Wander(int frames)
{
    isStart = true;
    m_move->InitMove();
    m_move->AddRandMove(frames);
}

} // namespace lf
