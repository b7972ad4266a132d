/*
 * Times the death by its step count: the scatter at 1, the cross at 121 while scattered blasts are
 * still lighting, the big blast at 160.
 */
#include "bullets/explosions/BossNormalExplosion.h"

namespace lf {

void BossNormalExplosion::Start()
{
    MakeScatterAndCross(firstExplosionCount);
    bigExplosion = MakePiece();
}

Routine BossNormalExplosion::ProcessExplosion()
{
    co_await CountTo(1);
    DetonateScatter();
    co_await CountTo(121);
    DetonateWideCross();
    co_await CountTo(160);
    Detonate(bigExplosion, {.size = 3.5f});
    EndExplosion();
}

} // namespace lf
