/*
 * Fires 12 arrows and 36 slower ones in the same frame, so the dense ring drops behind in flight.
 */
#include "patterns/stage1/PatternSchema.h"

namespace lf {

void PatternSchema::FireDueVolleys()
{
    if (!Every(120))
        return;
    for (int dir = 0; dir < 360; dir += 30)
        Fire({.pic = BULLET_BASE_PIC_ARROW, .dir = dir, .speed = 0.09f});
    // Starting at 5 keeps clear of the first ring's headings: 25 and 35 pass either side of 30.
    for (int dir = 5; dir < 360; dir += 10)
        Fire({.pic = BULLET_BASE_PIC_ARROW, .dir = dir, .speed = 0.08f});
}

} // namespace lf
