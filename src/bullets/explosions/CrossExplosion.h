#pragma once

#include "bullets/explosions/ExplosionSequence.h"

namespace lf {

class CameraShake;

// A cross of small blasts and then a big one, each shaking the camera.
class CrossExplosion final : public ExplosionSequence {
private:
    void Start() override;
    Routine ProcessExplosion() override;

    std::array<Piece, 4 * 4> smallExplosion;
    Piece bigExplosion;
    Ref<CameraShake> cameraShake;
};

} // namespace lf
