#pragma once

#include "core/sprites/Sprite_.h"

namespace lf {

// A quad that steps through frames laid out in rows; subclasses decide when. While its renderer is off
// the animation holds its place.
class SpriteSheet : public Sprite_ {
public:
    bool loop = true;
    int totalFrames = 1; // of a sheet with a single row

    bool fullAnim = false;     // the sheet has several rows
    int heightFrameMax = 0;    // how many
    int enterFrame = 0;        // one more than the pictures in a row
    int transLastAniFrame = 0; // the same for the last row, if that is shorter

    // Back to the first frame, which shows at once.
    void SetInit();
    void StopAni() {}
    bool IsEndAnimation() const { return !loop && isEndAni; }
    int GetCurFrame() const { return currentFrame; }
    int GetHeightFrame() const { return currentHeightFrame; }

protected:
    void Start() override { nowEnterFrame = enterFrame; }

    // Shows the next frame; false once a single play is over.
    bool Tick();

private:
    // Moves to the next row if this one is used up; true past the last frame of the sheet.
    bool PassesEnd();
    void Rewind();

    int currentFrame = 0;
    int currentHeightFrame = 0;
    int nowEnterFrame = 0;
    bool isEndAni = false;
};

} // namespace lf
