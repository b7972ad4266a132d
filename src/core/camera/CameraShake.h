#pragma once

#include "core/camera/CameraEffects.h"
#include "engine/graphics/Camera.h"

namespace lf {

// The effects of the main camera. It never shakes during a close-up.
class CameraShake final : public CameraEffects {
    static constexpr float kRestingDepth = -10;

    Transform& CameraTransform() const override { return Camera::Main()->transform; }
    bool MayShake() const override { return CameraPosition().z <= kRestingDepth; }
};

} // namespace lf
