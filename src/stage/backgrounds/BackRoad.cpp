/*
 * Changes a background layer in two ways: rolling and tilting run from `Update`, while fades and
 * speed ramps run as routines of their own. Each is governed by its own flag, so they can overlap.
 * All but the plain rolling clear their flag on reaching their goal.
 */
#include "stage/backgrounds/BackRoad.h"

#include "engine/graphics/Renderer.h"

namespace lf {

void BackRoad::Awake()
{
    m_renderer = GetComponent<Renderer>();
}

void BackRoad::Start()
{
    if (!sortingLayer.empty())
        m_renderer->SetSortingLayer(sortingLayer);
}

void BackRoad::Update()
{
    if (isPause)
        return;
    if (isRotMoveStart)
        Tilt();
    if (isStart)
        Scroll();
}

void BackRoad::Tilt()
{
    // The angle is tested before turning, so the last step may carry it slightly past `rotValue`.
    if (transform.WorldRotation().EulerAngles().x >= rotValue)
        isRotMoveStart = false;
    else
        transform.RotateAround(transform.Position(), kAxisX, rotSpeed);
}

void BackRoad::Scroll()
{
    // A reference, so that the sums below advance whichever axis is rolling and the other keeps
    // its value.
    float& offset = isDownMove ? y : x;
    offset += Time::Delta() * speed;
    // One whole picture has passed. At a speed of 0.1 that takes about ten seconds.
    if (offset >= 1)
        offset = 0;
    m_renderer->material.offset = isDownMove ? Vec2(0, y) : Vec2(x, 0);
}

void BackRoad::SetRot(int /*type*/, float value, float step)
{
    rotValue = value;
    rotSpeed = step;
    isRotMoveStart = true;
    // The tilt compares the absolute angle with `rotValue`, so it has to begin from no rotation.
    transform.SetWorldRotation({});
}

void BackRoad::StartAlpha(bool isShow, float step)
{
    isAlphaShow = isShow;
    alphaSpeed = step;
    isAlphaStart = true;
    StartRoutine(ProcessAlpha());
}

Routine BackRoad::ProcessAlpha()
{
    while (isAlphaStart) {
        co_await NextFrame();
        float& alpha = m_renderer->material.color.a;
        alpha += isAlphaShow ? alphaSpeed : -alphaSpeed;
        if (isAlphaShow ? alpha >= 1 : alpha <= 0)
            isAlphaStart = false;
    }
}

void BackRoad::SetSpeed(float moveSpeed, float addMoveSpeed)
{
    endSpeed = moveSpeed;
    addSpeed = addMoveSpeed;
    isChangeSpeed = true;
    StartRoutine(ProcessChangeSpeed());
}

Routine BackRoad::ProcessChangeSpeed()
{
    while (isChangeSpeed) {
        co_await NextFrame();
        // The sign of `addSpeed` tells which side of the goal counts as past it. From 1 towards 2
        // by 0.5, the speed goes through 1.5 and 2 and settles at 2.5, because reaching the goal
        // exactly does not end the ramp.
        if (addSpeed > 0 ? speed > endSpeed : speed < endSpeed)
            isChangeSpeed = false;
        else
            speed += addSpeed;
    }
}

} // namespace lf
