#include "bullets/explosions/CrossExplosion.h"

#include "core/camera/CameraShake.h"

namespace lf {

void CrossExplosion::Start()
{
    cameraShake = Find<CameraShake>("GameManager");
    MakePieces(smallExplosion);
    bigExplosion = MakePiece();
}

Routine CrossExplosion::ProcessExplosion()
{
    // One arm runs ahead, so that the cross does not look machined.
    constexpr Cross kCross{.size = 0.9f, .space = explosionSpace, .delaySteps = {5, 10, 10, 10}};

    co_await PlayedFrames(1);
    DetonateCross(smallExplosion, kCross);
    cameraShake->ShakeOn(0);

    co_await PlayedFrames(39);
    Detonate(bigExplosion, {.size = 2.5f});
    cameraShake->ShakeOn(0);
    EndExplosion();
}

} // namespace lf
