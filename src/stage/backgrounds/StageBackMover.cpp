/*
 * Scrolls the town's tiles down in one coroutine, which StartMove begins and StopMove ends through
 * `isMoveBack`, while a fade goes to all tiles at once. Start must have set the re-entry point
 * before a tile sinks out.
 */
#include "stage/backgrounds/StageBackMover.h"

#include "core/tween/DirectionObject.h"

namespace lf {

void StageBackMover::Awake()
{
    m_tiles = {Tile{FindChild<DirectionObject>("back0"), 1}, Tile{FindChild<DirectionObject>("back1"), 1},
               Tile{FindChild<DirectionObject>("back1_2_0"), 0.5f},
               Tile{FindChild<DirectionObject>("back1_2_1"), 0.5f}};
}

void StageBackMover::Start()
{
    // All four tiles re-enter at this one point, with the x and z of the first.
    backPos = m_tiles.front().picture->transform.Position();
    backPos.y = kEnterY;
}

void StageBackMover::StartMove(float moveSpeed)
{
    speed = moveSpeed;
    isMoveBack = true;
    StartRoutine(ProcessMoveBack());
}

void StageBackMover::Fade(bool isShow, float showSpeed)
{
    for (const Tile& tile : m_tiles)
        tile.picture->StartAlpha(isShow, showSpeed, false, 1, 0);
}

Routine StageBackMover::ProcessMoveBack()
{
    while (isMoveBack) {
        co_await NextFrame();
        if (isPause || !isMoveBack)
            continue;
        for (const Tile& tile : m_tiles) {
            Transform& place = tile.picture->transform;
            // At speed 0.7 a tile of pace 0.5 sinks 0.35 units a second.
            place.Move({0, -speed * Time::Delta() * tile.pace, 0});
            if (place.Position().y <= kLeaveY)
                place.SetLocalPosition(backPos);
        }
    }
}

} // namespace lf
