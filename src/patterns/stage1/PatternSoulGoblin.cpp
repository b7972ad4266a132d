/*
 * Fires four arrows per volley, at one to four times a jittered 270 degrees.
 */
#include "patterns/stage1/PatternSoulGoblin.h"

#include "engine/base/Random.h"

namespace lf {

void PatternSoulGoblin::FireDueVolleys()
{
    if (!Every(5))
        return;
    // The jitter is multiplied too: about 10 degrees for stream 1, but about 40 for stream 4.
    for (int stream = 1; stream <= 4; ++stream)
        Fire({.pic = BULLET_BASE_PIC_ARROW, .dir = stream * (270 + Random::Below(-10, 10)), .speed = 0.1f});
}

} // namespace lf
