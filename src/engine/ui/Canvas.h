#pragma once

#include "engine/graphics/Screen.h"
#include "engine/scene/Component.h"

namespace lf {

class Camera;

// A flat sheet of labels and widgets that fills a camera's view. It moves and scales its own object so
// that children are placed in canvas units from the middle of the view, y up, and it has all renderers
// below it drawn in the order of the hierarchy: parents first, later siblings on top.
class Canvas final : public Component {
public:
    explicit Canvas(Vec2 canvasSize = Screen::kSize) : size(canvasSize) {}

    // This many canvas units are fitted inside the view.
    Vec2 size;
    // Left unset, it is the main camera. It must draw the layer of the canvas's object.
    Ref<Camera> camera;
    float distance = 10; // from the camera
    std::string sortingLayer = "Default";
    int sortingOrder = 0; // of its first renderer

    // The nearest canvas at or above `object`.
    static Ref<Canvas> Of(const GameObject& object);

    // The point of the canvas's plane, in the world, that is seen at a point of the screen.
    Vec3 ScreenToWorldPoint(Vec2 screenPoint) const;

private:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

    const Camera& View() const;
};

} // namespace lf
