#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Sorts its object's renderer at the first frame, and can fade its material.
class RenderCount final : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // By `speed` a frame until the alpha has reached or passed 1, or 0.
    void StartAlpha(bool isShow, float speed);

private:
    void Start() override;

    Routine ProcessAlpha();

    Color color;
    float alphaSpeed = 0.1f;
    bool isAlphaStart = false;
    bool isAlphaMode = false;
};

} // namespace lf
