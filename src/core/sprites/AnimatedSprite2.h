#pragma once

#include "core/sprites/SpriteSheet.h"

namespace lf {

// A sprite sheet timed in whole frames. It waits for `StartAni`.
class AnimatedSprite2 final : public SpriteSheet {
public:
    int fps = 24; // held to the range from 1 to 60

    void StartAni();

private:
    void Update() override;

    int nowFps = 0;
    bool isStart = false;
};

} // namespace lf
