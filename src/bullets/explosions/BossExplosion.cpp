/*
 * Makes and fires the two opening stages that the boss deaths share. MakeScatterAndCross has to
 * run before either stage is fired.
 */
#include "bullets/explosions/BossExplosion.h"

#include "engine/base/Random.h"

namespace lf {

void BossExplosion::MakeScatterAndCross(int scatterCount)
{
    firstExplosion.resize(scatterCount);
    MakePieces(firstExplosion);
    MakePieces(smallExplosion);
}

void BossExplosion::DetonateScatter() const
{
    constexpr float kReach = 2.5f;
    constexpr int kFramesApart = 4;

    int delay = 0;
    for (const Piece& piece : firstExplosion) {
        const float x = Random::Float(-kReach, kReach);
        const float y = Random::Float(-kReach, kReach);
        Detonate(piece, {.size = 1, .driftSpeed = 0.03f}, {x, y}, delay);
        // Piece k waits 4k frames, so 40 pieces light over delays of 0 to 156 and 60 pieces over 0
        // to 236.
        delay += kFramesApart;
    }
}

void BossExplosion::DetonateWideCross() const
{
    DetonateCross(smallExplosion, {.size = 1, .space = explosionSpace, .delaySteps = {10, 10, 10, 10}});
}

} // namespace lf
