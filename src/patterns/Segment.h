#pragma once

#include "bullets/BulletTypes.h"

namespace lf {

// The bullet pictures, by names short enough to keep a segment on one line.
inline constexpr int kRed = BULLET_PIC_TYPE_RED;
inline constexpr int kGreen = BULLET_PIC_TYPE_GREEN;
inline constexpr int kBlue = BULLET_PIC_TYPE_BLUE;
inline constexpr int kPurple = BULLET_PIC_TYPE_PURPLE;
inline constexpr int kSword = BULLET_PIC_TYPE_SWORD;
inline constexpr int kArrow = BULLET_PIC_TYPE_ARROW;

// Goes round the six pictures.
constexpr int NextPic(int pic)
{
    return pic == kArrow ? kRed : pic + 1;
}

// One stretch of a bullet's flight. A pattern names only what is not zero.
struct Segment {
    int pic = kRed;
    bool aimed = false; // `dir` then counts from the line to the hero, taken when the segment begins
    int dir = 0;        // degrees: 0 is right, 90 up, 270 down
    int speed = 0;      // in 200ths of a unit per frame
    int frames = 0;     // until the next segment; the last one lasts for good
    float size = 0;     // 0 draws at 1
    float addSpeed = 0; // per frame
    float addDir = 0;   // per frame, counter-clockwise

    constexpr Segment Towards(int direction) const
    {
        Segment turned = *this;
        turned.dir = direction;
        return turned;
    }
};

} // namespace lf
