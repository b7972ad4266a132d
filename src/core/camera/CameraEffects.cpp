/*
 * Runs shake, zoom and move as separate per-frame steps on a camera that the subclass supplies.
 * The calls that start them record where the camera stands and set a flag; `Update` advances
 * whichever flags are set, and each step clears its own flag at the end. Zoom and shake both keep
 * their starting point in `posCamera`.
 */
#include "core/camera/CameraEffects.h"

namespace lf {

namespace {

constexpr float kSwingSpeed = 0.5f;

Vec3 ShakeReach(int type)
{
    switch (type) {
    case CameraEffects::kShakeVertical:
        return {0, 0.1f, 0};
    case CameraEffects::kShakeLong:
        return {0, 0.05f, 0};
    default:
        return {0.1f, 0, 0};
    }
}

} // namespace

void CameraEffects::ShakeOn(int type)
{
    if (bOn || !MayShake())
        return;
    bOn = true;
    isLongShake = type == kShakeLong;
    posCamera = posCamera2 = nowPosVec = CameraPosition();
    posLeft = posCamera + ShakeReach(type);
    posRight = posCamera - ShakeReach(type);
}

void CameraEffects::ShakeOff()
{
    // A long shake is only sent home here and stays on until `StepShake` completes that last
    // swing.
    if (isLongShake)
        moveState = Swing::Home;
    else if (std::exchange(bOn, false))
        Place(posCamera2);
}

void CameraEffects::StartZoom(float speed, float value)
{
    posCamera = CameraPosition();
    zoomDistacne = 0;
    zoomSpeed = speed;
    zoomValue = value;
    isZoomStart = true;
}

void CameraEffects::StartMoveCamera(int /*moveType*/, Vec3 moveValue, float speed)
{
    orgPos = CameraPosition();
    movePos = moveValue;
    cameraMoveSpeed = speed;
    isMoveStart = true;
}

void CameraEffects::Update()
{
    if (isPause)
        return;
    if (isZoomStart)
        StepZoom();
    if (isMoveStart)
        StepMove();
    if (bOn)
        StepShake();
}

void CameraEffects::StepZoom()
{
    const float depth = Lerp(posCamera.z, zoomValue, zoomDistacne);
    zoomDistacne += zoomSpeed;
    isZoomStart = zoomDistacne < 1;
    // x and y are read afresh, so that a zoom changes the depth alone. At speed 0.25 the four
    // frames show 0, 0.25 and 0.5 of the way, then exactly `zoomValue`.
    Place({Vec2(CameraPosition()), isZoomStart ? depth : zoomValue});
}

void CameraEffects::StepMove()
{
    Place(Lerp(orgPos, movePos, cameraMoveDistance));
    cameraMoveDistance += cameraMoveSpeed;
    // Steps may overshoot 1, as four of 0.3 do, so the exact target is placed last. Progress is
    // reset here and not in `StartMoveCamera`.
    if (cameraMoveDistance >= 1) {
        isMoveStart = false;
        cameraMoveDistance = 0;
        Place(movePos);
    }
}

void CameraEffects::StepShake()
{
    nowPosVec = ShakePosition();
    // A short shake takes seven frames: rest, half left, left, centre, right, half home, home.
    if (moveDistance >= 1) {
        moveDistance = 0;
        if (moveState == Swing::Home) {
            // A long shake ends at the x the camera has now; going back to `posCamera2` would undo
            // moves made meanwhile.
            Place(isLongShake ? nowPosVec : posCamera2);
            moveState = Swing::Left;
            bOn = isLongShake = false;
            return;
        }
        posCamera = nowPosVec;
        moveState = NextSwing();
    }
    Place(nowPosVec);
    moveDistance += kSwingSpeed;
}

Vec3 CameraEffects::ShakePosition() const
{
    const Vec3 target = moveState == Swing::Left    ? posLeft
                        : moveState == Swing::Right ? posRight
                                                    : posCamera2;
    const Vec2 swung(Lerp(posCamera, target, moveDistance));
    if (!isLongShake)
        return {swung, posCamera2.z};
    // A long shake leaves x to whoever else is moving the camera.
    return {CameraPosition().x, moveState == Swing::Home ? target.y : swung.y, posCamera2.z};
}

CameraEffects::Swing CameraEffects::NextSwing() const
{
    if (moveState == Swing::Left)
        return Swing::Right;
    return isLongShake ? Swing::Left : Swing::Home;
}

} // namespace lf
