#pragma once

#include "core/BaseObject.h"

namespace lf {

// Shakes, zooms and moves one camera, and holds still during the pause. Speeds are fractions of the way
// per frame. Effects may overlap: zoom, move and shake are applied in that order.
class CameraEffects : public BaseObject {
public:
    static constexpr int kShakeHorizontal = 0;
    static constexpr int kShakeVertical = 1;
    static constexpr int kShakeLong = 2; // until `ShakeOff`

    // Lost if a shake is still running. An unknown type is horizontal.
    void ShakeOn(int type);
    // Ends a long shake within two frames, and a short one at once.
    void ShakeOff();
    // Moves the camera's z to `value`.
    void StartZoom(float speed, float value);
    // A move begun during another takes over its progress. There is only one `moveType`, the straight line.
    void StartMoveCamera(int moveType, Vec3 moveValue, float speed);
    bool IsCameraMove() const { return isMoveStart; }
    void SetCamaera(float x, float y, float z)
    {
        setPos = {x, y, z};
        Place(setPos);
    }

    static constexpr float GetLinear(float v0, float v1, float t) { return Lerp(v0, v1, t); }
    void CheckCamera() {}

protected:
    virtual Transform& CameraTransform() const = 0;
    virtual bool MayShake() const { return true; }

    Vec3 CameraPosition() const { return CameraTransform().Position(); }

private:
    enum class Swing { Left, Right, Home };

    void Update() override;

    void Place(Vec3 position) { CameraTransform().SetPosition(position); }
    void StepZoom();
    void StepMove();
    void StepShake();
    Vec3 ShakePosition() const;
    Swing NextSwing() const;

    bool bOn = false;
    bool isLongShake = false;
    Swing moveState = Swing::Left;
    float moveDistance = 0;
    Vec3 nowPosVec;
    Vec3 posCamera;  // where the present swing, or the zoom, began
    Vec3 posCamera2; // where the shake began
    Vec3 posLeft;
    Vec3 posRight;
    Vec3 setPos;

    bool isZoomStart = false;
    float zoomSpeed = 0;
    float zoomValue = 0;
    float zoomDistacne = 0;

    bool isMoveStart = false;
    float cameraMoveSpeed = 0;
    float cameraMoveDistance = 0;
    Vec3 orgPos;
    Vec3 movePos;
};

} // namespace lf
