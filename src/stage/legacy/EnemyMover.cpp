/*
 * Flies an object through queued waypoints by switching between two steps: one hands the next leg
 * to `DirectionUtil`, the other counts frames until that leg's wait is over.
 */
#include "stage/legacy/EnemyMover.h"

#include "core/tween/DirectionUtil.h"

namespace lf {

void EnemyMover::InitMove()
{
    moveInfoList.clear();
    moveIndex = 0;
    nowWaitCount = 0;
    moveStep = 0;
}

void EnemyMover::AddMove(Vec3 pos, float speed, int wait, float upspeed)
{
    moveInfoList.push_back({pos, speed, wait, upspeed});
}

void EnemyMover::Start()
{
    // The queue is not cleared here, so legs added before the start are kept.
    mover = GetComponent<DirectionUtil>();
    moveIndex = 0;
    nowWaitCount = 0;
    moveStep = 0;
}

void EnemyMover::Update()
{
    if (isPause || moveIndex >= std::ssize(moveInfoList))
        return;

    if (moveStep == 0) {
        nowMoveInfo = moveInfoList[static_cast<std::size_t>(moveIndex)];
        const Vec3 from = transform.Position();
        mover->SetMover(from.x, from.y, nowMoveInfo.pos.x, nowMoveInfo.pos.y, nowMoveInfo.speed,
                        nowMoveInfo.upSpeed, false);
        mover->StartMove(true);
        moveStep = 1;
    } else if (nowWaitCount++ >= nowMoveInfo.waitFrame) {
        // With a wait of 3, the count ends on the fourth frame after setting out, and the next leg
        // starts on the fifth.
        ++moveIndex;
        nowWaitCount = 0;
        moveStep = 0;
    }
}

} // namespace lf
