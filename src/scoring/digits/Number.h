#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Renderer;
class Sprite_;

// One digit: a window onto a strip of the ten digits, drawn by the `Sprite_` of the same object.
class Number final : public Component {
public:
    // The width of one digit in each strip, in pixels, by `numSizeIndex`: three plain sizes, then two
    // outlined ones for the numbers that float over the field.
    static constexpr float kCellWidths[] = {102, 51, 34, 34, 22};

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
    // A part of the alpha that the digit was made with.
    void SetFade(float fade);
    // Drawn this far away, in its own units, while the digit itself stays where it is.
    void SetDrawnShift(Vec2 shift);
    // The digit's quad, in its parent's units.
    Rect Quad() const;

private:
    void Awake() override;

    Ref<Sprite_> sprite;
    Ref<Renderer> renderer;
    float x = 0;
    float m_madeAlpha = 1;
};

} // namespace lf
