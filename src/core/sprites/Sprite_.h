#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

namespace lf {

class MeshRenderer;

// Shows a rectangle of a picture's pixels on a quad: digits move the rectangle, gauges narrow it.
// It uses its object's `MeshRenderer`, adding one if need be; add your own to choose its sorting.
class Sprite_ : public Component {
public:
    enum class SpriteOrientation { TopLeft, MiddleCenter }; // where the object's origin is

    Vec2 spriteTopLeft; // in pixels from the picture's top left
    Vec2 spriteSize;    // in pixels
    Material spriteMaterial;
    float defCameraPixels = 768; // so many pixels span twice the main camera's orthographic size
    SpriteOrientation spriteOrientation = SpriteOrientation::TopLeft;

    // Shows at once.
    void SetSpriteTopLeftX(float x);
    // Also anchors the quad at its top left, so that a gauge grows from its left edge.
    void SetSpriteSizeX(float x);
    // Draws the quad this far from the object, in its own units; the object itself stays put.
    void SetDrawnShift(Vec2 shift);
    // The quad's size in the object's units.
    Vec2 QuadSize() const;

protected:
    void Awake() override;
    void Update() override;

    // Shows the rectangle that lies `frame` widths to the right of `spriteTopLeft`.
    void ShowFrame(int frame);
    bool IsShown() const;

private:
    void PlaceVertices(SpriteOrientation orientation);

    Ref<MeshRenderer> _renderer;
    bool isUpdateMode = false;
    Vec2 m_drawnShift{};
    // The rectangle that the texture coordinates show now, and of which picture; none until they are set.
    Vec2 m_shownTopLeft{-1}, m_shownSize{-1};
    const Picture* m_shownPicture = nullptr;
};

} // namespace lf
