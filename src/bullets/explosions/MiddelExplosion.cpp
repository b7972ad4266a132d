/*
 * Fires four blasts in random directions on the first unpaused step and the larger one on step 20,
 * so a pause delays the rest.
 */
#include "bullets/explosions/MiddelExplosion.h"

#include "engine/base/Random.h"

namespace lf {

void MiddelExplosion::Start()
{
    MakePieces(smallExplosion);
    bigExplosion = MakePiece();
}

Routine MiddelExplosion::ProcessExplosion()
{
    co_await PlayedFrames(1);
    for (const Piece& piece : smallExplosion)
        Detonate(piece, {.size = 0.9f, .driftDir = Random::Below(0, 360)});

    co_await PlayedFrames(19);
    Detonate(bigExplosion, {.size = 1.5f});
    EndExplosion();
}

} // namespace lf
