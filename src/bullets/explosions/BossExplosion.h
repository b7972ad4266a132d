#pragma once

#include "bullets/explosions/ExplosionSequence.h"

namespace lf {

// How every boss form begins to die: blasts scattered all over it, then a wide cross. A boss's death
// does not stop for a pause, although its pieces do.
class BossExplosion : public ExplosionSequence {
protected:
    void MakeScatterAndCross(int scatterCount);
    void DetonateScatter() const;
    void DetonateWideCross() const;

private:
    std::vector<Piece> firstExplosion;
    std::array<Piece, 4 * 6> smallExplosion;
};

} // namespace lf
