#pragma once

#include "core/camera/CameraEffects.h"
#include "engine/graphics/Camera.h"

namespace lf {

// The effects of a given camera; in play, the one of the HUD.
class CameraMover final : public CameraEffects {
public:
    Ref<Camera> camera;

private:
    Transform& CameraTransform() const override { return camera->transform; }
};

} // namespace lf
