/*
 * Fires crosses of four arrows that turn by 13 degrees from volley to volley, and rings of 15
 * whose headings stay put.
 */
#include "patterns/stage1/PatternCircle4Way.h"

namespace lf {

void PatternCircle4Way::FireDueVolleys()
{
    if (Every(20)) {
        for (int dir = 0; dir < 360; dir += 90)
            Fire({.pic = BULLET_BASE_PIC_ARROW, .dir = addDir + dir, .speed = 0.04f, .size = 3});
        addDir += 13;
    }
    if (EverySecond(80)) {
        for (int dir = 0; dir < 360; dir += 24)
            Fire({.pic = BULLET_BASE_PIC_ARROW, .dir = dir, .speed = 0.04f, .size = 3});
    }
}

} // namespace lf
