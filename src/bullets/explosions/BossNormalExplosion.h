#pragma once

#include "bullets/explosions/BossExplosion.h"

namespace lf {

// The death of a boss's first form, 160 frames long.
class BossNormalExplosion final : public BossExplosion {
public:
    static constexpr int firstExplosionCount = 40;

private:
    void Start() override;
    Routine ProcessExplosion() override;

    Piece bigExplosion;
};

} // namespace lf
