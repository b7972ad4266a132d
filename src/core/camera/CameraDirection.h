#pragma once

#include "core/camera/CameraEffects.h"
#include "engine/graphics/Camera.h"

namespace lf {

// The effects of a camera found by name, for the doors and the boss warning.
class CameraDirection final : public CameraEffects {
public:
    static constexpr int kMainCamera = 0;
    static constexpr int kUICamera = 1;

    int cameraIndex = kMainCamera;

private:
    void Start() override
    {
        if (cameraIndex == kMainCamera)
            nowCamera = Find<Camera>("Main Camera");
        else if (cameraIndex == kUICamera)
            nowCamera = Find<Camera>("UICamera");
    }

    Transform& CameraTransform() const override { return nowCamera->transform; }

    Ref<Camera> nowCamera;
};

} // namespace lf
