#include "stage/legacy/EnemyMover.h"

#include "core/tween/DirectionUtil.h"

namespace lf {

void EnemyMover::InitMove()
{
    moveInfoList.clear();
    moveIndex = 0;
    nowWaitCount = 0;
    m_isOnLeg = false;
}

void EnemyMover::AddMove(Vec3 pos, float speed, int wait, float upspeed)
{
    moveInfoList.push_back({pos, speed, wait, upspeed});
}

void EnemyMover::Start()
{
    mover = GetComponent<DirectionUtil>();
}

void EnemyMover::Update()
{
    if (isPause || moveIndex >= moveInfoList.size())
        return;

    const SMoveInfo& waypoint = moveInfoList[moveIndex];
    if (!m_isOnLeg) {
        const Vec3 from = transform.Position();
        mover->SetMover(from.x, from.y, waypoint.pos.x, waypoint.pos.y, waypoint.speed, waypoint.upSpeed,
                        false);
        mover->StartMove(true);
        m_isOnLeg = true;
    } else if (nowWaitCount++ >= waypoint.waitFrame) {
        ++moveIndex;
        nowWaitCount = 0;
        m_isOnLeg = false;
    }
}

} // namespace lf
