#pragma once

#include "bullets/explosions/ExplosionSequence.h"

namespace lf {

class CameraShake;

// A cross of small blasts and then a big one, each shaking the camera.
class CrossExplosion final : public ExplosionSequence {
public:
    static constexpr int smallEffCount = 4;       // pieces on each arm
    static constexpr float explosionSpace = 0.4f; // the first gap between them, and how each grows

    std::span<const Piece> smallExplosionRightUp() const { return Arm(smallExplosion, 0); }
    std::span<const Piece> smallExplosionRightDown() const { return Arm(smallExplosion, 1); }
    std::span<const Piece> smallExplosionLeftUp() const { return Arm(smallExplosion, 2); }
    std::span<const Piece> smallExplosionLeftDown() const { return Arm(smallExplosion, 3); }

private:
    void Start() override;
    Routine ProcessExplosion() override;

    // The four arms in a row, in the order of the accessors above.
    std::array<Piece, 4 * smallEffCount> smallExplosion;
    Piece bigExplosion;
    Ref<CameraShake> cameraShake;
};

} // namespace lf
