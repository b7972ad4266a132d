#pragma once

#include "bullets/explosions/ExplosionSequence.h"

namespace lf {

// Four small blasts fly apart, and a larger one follows.
class MiddelExplosion final : public ExplosionSequence {
private:
    void Start() override;
    Routine ProcessExplosion() override;

    static constexpr int smallEffCount = 4;

    std::array<Piece, smallEffCount> smallExplosion;
    Piece bigExplosion;
};

} // namespace lf
