#pragma once

#include "core/sprites/SpriteSheet.h"

namespace lf {

// A sprite sheet timed in seconds.
class AnimatedSprite final : public SpriteSheet {
public:
    float fps = 24;
    float startDelay = 0;
    bool awakestart = true;
    // Draws `fps` at the first frame, from `fpsMin` up to but not including `fpsMax`.
    bool isRandFrame = false;
    int fpsMin = 0;
    int fpsMax = 0;

    // A play that is still running goes on beside the new one.
    void StartAni();

private:
    void Start() override;

    Routine Animate();
};

} // namespace lf
