/*
 * Runs a move, a fade and a spin from `Update`, each behind its own flag and all held by the
 * pause. The setters for the move load its path and put the object at the start, but leave
 * `isMover` alone; the move advances only while that flag is set. For a fade, `SetAlphaMode` loads
 * color, direction and speed, and `StartAlpha` switches it on.
 */
#include "core/tween/DirectionUtil.h"

#include "engine/graphics/Renderer.h"

namespace lf {

namespace {

constexpr float kSlowestSpeed = 0.001f;
constexpr float kDriftSpeed = 0.0002f;

} // namespace

void DirectionUtil::Start()
{
    // Clears the flags, so an effect has to be switched on after this has run.
    isMover = isAlpha = isRotate = false;
    if (const Ref<Renderer> renderer = GetComponent<Renderer>(); renderer && renderer->material.color.a == 0)
        renderer->SetEnabled(false);
}

void DirectionUtil::Update()
{
    if (isPause)
        return;
    if (isMover)
        isMover2 ? StepDrift() : StepMove();
    if (isAlpha)
        StepFade();
    if (isRotate) {
        // The angle passed on grows by `rotSpeed` at every update, so the spin gathers pace.
        rotateDir += rotSpeed;
        transform.RotateAround(pivot->transform.Position(), kAxisZ, rotateDir);
    }
}

void DirectionUtil::SetMover(float nowPosX, float nowPosY, float targetX, float targetY, float moveSpeed,
                             float upSpeed, bool isLocal)
{
    m_start = {nowPosX, nowPosY};
    m_target = {targetX, targetY};
    distance = 0;
    speed = moveSpeed;
    addSpeed = upSpeed;
    isLocalPos = isLocal;
    isMover2 = false;
    Place(m_start);
}

void DirectionUtil::SetMover2(float nowPosX, float nowPosY, float targetX, float targetY, float moveSpeed,
                              float upSpeed, bool isLocal)
{
    SetMover(nowPosX, nowPosY, targetX, targetY, moveSpeed, upSpeed, isLocal);
    // Must follow `SetMover`, which clears the flag.
    isMover2 = true;
}

void DirectionUtil::StepMove()
{
    if (distance < 1) {
        Advance(kSlowestSpeed);
    } else {
        Place(m_target);
        isMover = false;
    }
}

void DirectionUtil::StepDrift()
{
    if (distance >= 1) {
        // Unlike `StepMove`, this leaves `isMover` set: past the end, progress creeps on at a
        // small constant speed.
        speed = kDriftSpeed;
        addSpeed = 0;
    }
    Advance(0);
}

void DirectionUtil::Advance(float minSpeed)
{
    Place(Lerp(m_start, m_target, distance));
    // A negative `addSpeed` brakes only while the result stays above the floor. With floor 0.001,
    // speed 0.0025 and `addSpeed` -0.001, the speed falls to 0.0015 and stays there, so progress
    // still reaches the end.
    if (speed + addSpeed > minSpeed)
        speed += addSpeed;
    distance += speed;
}

void DirectionUtil::Place(Vec2 position)
{
    if (isLocalPos)
        transform.SetLocalXY(position);
    else
        transform.SetXY(position);
}

void DirectionUtil::SetAlphaMode(bool alphamode, float Speed)
{
    m_renderer = GetComponent<Renderer>();
    color = m_renderer->material.color;
    isAlphaMode = alphamode;
    alphaSpeed = Speed;
}

void DirectionUtil::StartAlpha(bool isStart)
{
    m_renderer = GetComponent<Renderer>();
    m_renderer->SetEnabled(true);
    isAlpha = isStart;
}

void DirectionUtil::StepFade()
{
    color.a += isAlphaMode ? alphaSpeed : -alphaSpeed;
    if (isAlphaMode ? color.a > 1 : color.a < 0) {
        // Ends exactly on the limit: from 0 at speed 0.4 the alpha goes 0.4, 0.8, then 1.2 is cut
        // to 1.
        color.a = isAlphaMode ? 1 : 0;
        isAlpha = false;
        if (!isAlphaMode)
            m_renderer->SetEnabled(false);
    }
    m_renderer->material.color = color;
}

void DirectionUtil::SetRotate(bool isStart, float spinUp)
{
    // `rotateDir` is kept, so a spin switched on again resumes at the pace it had.
    isRotate = isStart;
    rotSpeed = spinUp;
}

} // namespace lf
