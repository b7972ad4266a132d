#pragma once

#include "engine/scene/Component.h"

namespace lf {

// One of Zivuvir's two lanterns, which draw in and forward while she flies slowly.
class HeroSubOption final : public Component {
public:
    static constexpr int kNormalPlace = 0;
    static constexpr int kSlowPlace = 1;

    int optionIndex = 0; // 0 left, 1 right

    // Slides there in six frames. A slide under way changes its goal and speeds up.
    void SetOptionPos(int optionType);
    static float GetLinear(float v0, float v1, float t) { return Lerp(v0, v1, t); }

private:
    void Start() override;

    Routine Slide();

    int type = kNormalPlace;
    Vec2 normalModePos, slowModePos;
    float moveDistance = 0;
    bool isMoveEnd = true;
};

} // namespace lf
