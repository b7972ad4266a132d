/*
 * Starts the explosion, then checks its frame counter once a frame and ends when that has passed
 * 274.
 */
#include "bosses/FinalExplosion.h"

#include "bullets/explosions/WakeBossExplosion.h"

namespace lf {

Routine FinalExplosion(Template explosion, Vec3 position)
{
    constexpr int kLastFrameOfBoss = 274;

    const auto bossExplosion = Instantiate<WakeBossExplosion>(explosion, position);
    bossExplosion->StartExplosion(position);
    while (bossExplosion->GetExplosionFrame() <= kLastFrameOfBoss)
        co_await NextFrame();
}

} // namespace lf
