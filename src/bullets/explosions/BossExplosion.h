#pragma once

#include "bullets/explosions/ExplosionSequence.h"

namespace lf {

// How every boss form begins to die: blasts scattered all over it, then a wide cross. A boss's death
// does not stop for a pause, although its pieces do.
class BossExplosion : public ExplosionSequence {
public:
    static constexpr int smallEffCount = 6;       // pieces on each arm of the cross
    static constexpr float explosionSpace = 0.3f; // the first gap between them, and how each grows

    std::span<const Piece> smallExplosionRightUp() const { return Arm(smallExplosion, 0); }
    std::span<const Piece> smallExplosionRightDown() const { return Arm(smallExplosion, 1); }
    std::span<const Piece> smallExplosionLeftUp() const { return Arm(smallExplosion, 2); }
    std::span<const Piece> smallExplosionLeftDown() const { return Arm(smallExplosion, 3); }

protected:
    void MakeScatterAndCross(int scatterCount);
    void DetonateScatter() const;
    void DetonateWideCross() const;

private:
    std::vector<Piece> firstExplosion;
    // The four arms in a row, in the order of the accessors above.
    std::array<Piece, 4 * smallEffCount> smallExplosion;
};

} // namespace lf
