/*
 * Steps a rectangle over a sheet, one picture per `Tick`, along one row or row after row.
 * `PassesEnd` settles the position first, and `Tick` then shows it, starts over or stops.
 */
#include "core/sprites/SpriteSheet.h"

namespace lf {

void SpriteSheet::SetInit()
{
    isEndAni = false;
    Rewind();
    ShowFrame(0);
}

bool SpriteSheet::Tick()
{
    if (!IsShown())
        return true;

    if (PassesEnd()) {
        if (!loop) {
            isEndAni = true;
            return false;
        }
        if (fullAnim)
            Rewind();
        currentFrame = 0;
    }
    // `currentFrame` is the next picture to show, so the first tick after `SetInit` shows picture
    // 0 again.
    ShowFrame(currentFrame++);
    return true;
}

bool SpriteSheet::PassesEnd()
{
    if (!fullAnim)
        return currentFrame >= totalFrames;

    if (transLastAniFrame != 0 && currentHeightFrame == heightFrameMax - 1)
        nowEnterFrame = transLastAniFrame;
    // With `enterFrame` 5 a row shows pictures 0 to 3, and reaching 4 moves down a row.
    if (currentFrame == nowEnterFrame - 1) {
        spriteTopLeft.y += spriteSize.y;
        ++currentHeightFrame;
        currentFrame = 0;
    }
    return currentHeightFrame >= heightFrameMax;
}

void SpriteSheet::Rewind()
{
    currentFrame = 0;
    currentHeightFrame = 0;
    spriteTopLeft.y = 0;
    nowEnterFrame = enterFrame;
}

} // namespace lf
