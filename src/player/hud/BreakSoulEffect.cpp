/*
 * Puts a spark at a random place on the left or right and lets a routine fly it to the ship. The
 * ship's position is read anew in each step, so the spark also meets a ship that moves.
 */
#include "player/hud/BreakSoulEffect.h"

#include "core/Util.h"
#include "engine/base/Random.h"

namespace lf {

void BreakSoulEffect::StartEffect(bool isCoopHero)
{
    // Sparks sleep in their pool from birth, so the first flight is the first chance to look.
    if (!util)
        util = Find<Util>("GameManager");

    const bool isFromLeft = Random::Between(0, 99) % 2 == 1;
    const float x = isFromLeft ? Random::Float(-7.91f, -5.61f) : Random::Float(5.64f, 8.54f);
    const float speed = Random::Float(0.008f, 0.012f);
    const float y = Random::Float(-6.59f, 8.54f);
    transform.SetPosition({x, y, 0});

    // Otherwise an earlier flight would go on moving the same spark.
    StopAllRoutines();
    StartRoutine(Fly({x, y}, speed, isCoopHero));
}

Routine BreakSoulEffect::Fly(Vec2 from, float speed, bool isCoopHero)
{
    for (float moveDistance = 0; moveDistance <= 1;) {
        co_await NextFrame();
        if (isPause)
            continue;
        const Vec2 ship{util->GetHeroPosX(isCoopHero), util->GetHeroPosY(isCoopHero)};
        transform.SetXY(Lerp(from, ship, moveDistance));
        // At a speed of 0.01 the flight takes about 100 frames, paused ones not counted.
        moveDistance += speed;
    }
    gameObject.SetActive(false);
}

} // namespace lf
