/*
 * Moves an object and fades its sprite through routines that take one step per frame. The
 * `StartMove` overloads and `StartMoveZ` load the shared move fields through `BeginMove` and start
 * a routine, which calls `StepMove` until `isStartMove` is cleared. Fades run the same way on
 * their own fields and flag, so a move and a fade can overlap. As routines of one sort share their
 * fields, whichever finishes first ends the others too.
 */
#include "core/tween/DirectionObject.h"

#include "core/tween/AlphaFade.h"

#include "engine/graphics/SpriteRenderer.h"

namespace lf {

namespace {

constexpr float kEndSpeedFrom = 0.9f;

} // namespace

void DirectionObject::Awake()
{
    if (!isSpriteRenderer)
        return;
    sRenderer = GetComponent<SpriteRenderer>();
    if (sRenderer && sRenderer->color.a <= 0)
        sRenderer->SetEnabled(false);
}

void DirectionObject::StartMove(float xPer, float yPer, float moveSpeed, bool isLocal)
{
    // 50 and 50 per cent give x = 0.5 * 10.6 - 5.3 = 0 and y = 0.5 * 11.6 - 4.9 = 0.9.
    const Vec3 pos(xPer / 100 * SCREEN_WIDHT + SCREEN_START_X, yPer / 100 * SCREEN_HEIGHT + SCREEN_START_Y,
                   0);
    BeginMove(MoveKind::Plane, pos, moveSpeed, isLocal);
}

void DirectionObject::StartMove(Vec3 pos, float moveSpeed, bool isLocal, bool isNoPause)
{
    if (gameObject.IsActive())
        BeginMove(isNoPause ? MoveKind::NoPause : MoveKind::Plane, pos, moveSpeed, isLocal);
}

void DirectionObject::StartMove(Vec3 pos, float moveSpeed, float endSpeed, bool isLocal)
{
    changeSpeed = endSpeed;
    BeginMove(MoveKind::ChangeSpeed, pos, moveSpeed, isLocal);
}

void DirectionObject::StartMoveZ(Vec3 pos, float moveSpeed, bool isLocal)
{
    BeginMove(MoveKind::Depth, pos, moveSpeed, isLocal);
}

void DirectionObject::StopMove()
{
    // A routine waiting for its next frame still takes one step after the flag is cleared.
    // Progress 1 makes that step come out at the target, whatever the way left.
    moveDistance = 1;
    isStartMove = false;
}

void DirectionObject::UpdateMovePos(float path)
{
    // With start and target equal, the interpolation below gives the target for any `path`.
    if (path > 1)
        nowPosVec = targetPosVec;
    Place({Lerp(Vec2(nowPosVec), Vec2(targetPosVec), path), goalPosVec.z});
    // The way's start stays, so a routine still running goes on from it.
    if (speed + path > 1) {
        Place({Vec2(targetPosVec), goalPosVec.z});
        isStartMove = false;
    }
}

void DirectionObject::BeginMove(MoveKind kind, Vec3 pos, float moveSpeed, bool isLocal)
{
    // Read in the same space in which `Place` will write, so `isLocal` must match the space of
    // `pos`.
    nowPosVec = isLocal ? transform.LocalPosition() : transform.Position();
    targetPosVec = pos;
    speed = moveSpeed;
    isLocalPos = isLocal;
    moveDistance = 0;
    isStartMove = true;
    switch (kind) {
    case MoveKind::Plane:
        StartRoutine(ProcessMove());
        break;
    case MoveKind::NoPause:
        StartRoutine(ProcessMoveNoPause());
        break;
    case MoveKind::ChangeSpeed:
        StartRoutine(ProcessMoveChangeSpeed());
        break;
    case MoveKind::Depth:
        StartRoutine(ProcessMoveZ());
        break;
    }
}

Routine DirectionObject::RunMove(MoveKind kind)
{
    while (isStartMove) {
        co_await NextFrame();
        // The wait comes before this check, so a paused move still yields each frame and keeps its
        // progress.
        if (isPause && kind != MoveKind::NoPause)
            continue;
        const bool isEnding = kind == MoveKind::ChangeSpeed && moveDistance >= kEndSpeedFrom;
        StepMove(isEnding ? changeSpeed : speed, kind == MoveKind::Depth);
    }
}

void DirectionObject::StepMove(float step, bool movesInDepth)
{
    // Another routine has already finished this move.
    if (moveDistance > 1)
        nowPosVec = targetPosVec;

    const Vec3 onTheWay = Lerp(nowPosVec, targetPosVec, moveDistance);
    // A move in the plane carries the stored depth along; only a depth move changes it.
    goalPosVec = {Vec2(onTheWay), movesInDepth ? onTheWay.z : goalPosVec.z};
    // The position was taken before progress grows, so the first step shows the start. At speed
    // 0.4 the steps show 0 and 0.4 of the way, and the third, raising progress from 0.8 to 1.2,
    // goes to the target.
    moveDistance += step;
    if (moveDistance <= 1) {
        Place(goalPosVec);
        return;
    }

    nowPosVec = targetPosVec;
    Place({Vec2(targetPosVec), movesInDepth ? targetPosVec.z : goalPosVec.z});
    isStartMove = false;
}

void DirectionObject::Place(Vec3 position)
{
    if (isLocalPos)
        transform.SetLocalPosition(position);
    else
        transform.SetPosition(position);
}

void DirectionObject::StartAlpha(bool isShow, float fadeSpeed, bool /*isPauseMode*/, float maxAlpha,
                                 float minAlpha)
{
    if (sRenderer)
        sRenderer->SetEnabled(true);
    if (!gameObject.IsActive())
        return;

    // The fade works on this copy and writes the whole color back each frame, so a color set on
    // the sprite meanwhile is overwritten.
    color = Sprite().color;
    m_maxAlpha = maxAlpha;
    m_minAlpha = minAlpha;
    alphaSpeed = fadeSpeed;
    isAlphaShow = isShow;
    isAlphaStart = true;
    StartRoutine(ProcessAlpha());
}

Routine DirectionObject::ProcessAlpha()
{
    while (isAlphaStart) {
        co_await NextFrame();
        if (StepAlphaFade(color.a, isAlphaShow, alphaSpeed, m_maxAlpha, m_minAlpha)) {
            isAlphaStart = false;
            if (!isAlphaShow)
                Sprite().SetEnabled(false);
        }
        Sprite().color = color;
    }
}

float DirectionObject::Alpha()
{
    return Sprite().color.a;
}

void DirectionObject::SetAlpha(float alpha)
{
    // The copy is updated too, so that a running fade goes on from this alpha instead of restoring
    // its own.
    color = Sprite().color = Sprite().color.WithAlpha(alpha);
    gameObject.SetActive(alpha > 0);
}

Routine DirectionObject::checkIfNeedToDisable()
{
    co_await Seconds(0.2f);
    // Tested only after the wait, so a sprite that has gained some alpha by then stays active.
    if (Sprite().color.a <= 0)
        gameObject.SetActive(false);
}

// An object that has never been active has not had its `Awake`, yet may be given an alpha.
SpriteRenderer& DirectionObject::Sprite()
{
    if (!sRenderer)
        sRenderer = GetComponent<SpriteRenderer>();
    return *sRenderer;
}

} // namespace lf
