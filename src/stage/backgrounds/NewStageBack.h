#pragma once

#include "core/BaseObject.h"

namespace lf {

class HeroControl;

// Gives a layer depth by sliding it against player 1's sideways steering, between two world x bounds.
class NewStageBack final : public BaseObject {
public:
    float movePosXMin = 0;
    float movePosXMax = 0;
    float BACK_MOVE_SPEED = 0.01f;

private:
    void Start() override;
    void Update() override;

    Ref<HeroControl> heroControl;
};

} // namespace lf
