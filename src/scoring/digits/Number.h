#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Renderer;
class Sprite_;

// One digit: a window onto a strip of the ten digits, drawn by the `Sprite_` of the same object.
class Number final : public Component {
public:
    // The width of one digit in each strip, in pixels, by `numSizeIndex`.
    static constexpr float kCellWidths[] = {102, 51, 34};

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int numSizeIndex = 0;

    // A value above 9 is ignored.
    void SetNumber(int num);
    void VisibleNum(bool isVisible);
    bool IsVisible() const;
    void SetPos(Vec3 pos) { transform.SetLocalPosition(pos); }
    // A leading zero stands back, so that the eye finds where the number begins.
    void SetDimmed(bool isDimmed);

private:
    void Awake() override;

    Ref<Sprite_> sprite;
    Ref<Renderer> renderer;
    float x = 0;
};

} // namespace lf
