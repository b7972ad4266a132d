#include "bullets/explosions/BossNormalExplosion.h"

namespace lf {

void BossNormalExplosion::Start()
{
    MakeScatterAndCross(40);
    bigExplosion = MakePiece();
}

Routine BossNormalExplosion::ProcessExplosion()
{
    co_await NextFrame();
    DetonateScatter();
    co_await Frames(120);
    DetonateWideCross();
    co_await Frames(39);
    Detonate(bigExplosion, {.size = 3.5f});
}

} // namespace lf
