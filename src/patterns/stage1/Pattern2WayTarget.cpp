/*
 * Fires spread arrows on the first timer and a limited run of swords on the second, so neither
 * beat disturbs the other.
 */
#include "patterns/stage1/Pattern2WayTarget.h"

#include "engine/base/Random.h"

namespace lf {

void Pattern2WayTarget::FireDueVolleys()
{
    if (Every(120)) {
        for (const int side : {40, -40}) {
            for (const float speed : {0.05f, 0.06f, 0.07f, 0.08f}) {
                Fire({.type = BULLET_TYPE_TARGET,
                      .pic = BULLET_BASE_PIC_ARROW,
                      .dir = side + Random::Below(-15, 15),
                      .speed = speed,
                      .size = 1.5f});
            }
        }
    }
    // bulletCount is never cleared, so the swords come at steps 0, 15, 30, 45 and 60 and not
    // again.
    if (EverySecond(15) && bulletCount < 5) {
        Fire({.type = BULLET_TYPE_TARGET,
              .pic = BULLET_BASE_PIC_SWORD,
              .dir = Random::Below(-5, 5),
              .speed = 0.08f});
        ++bulletCount;
    }
}

} // namespace lf
