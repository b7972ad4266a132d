#pragma once

#include "engine/graphics/Renderer.h"

#include <vector>

namespace lf {

class Camera;
class Ship;
class SpriteRenderer;

// Draws the ships' hit points once more on the UI camera whenever the bottom band would cover any part of
// them, so that the point is seen wherever a ship can fly, but only while its ship is in play and can be
// hit: a ship that flies in, falls dead or rises back under the band, or that a shield covers, keeps its
// point to the field. It carries no picture of its own: each point is drawn as its own renderer draws it,
// mapped to the place where the field's camera shows it.
class HitPointOverBand final : public Renderer {
public:
    // What the main camera shows of the field.
    Ref<Camera> fieldCamera;
    // The camera that draws this renderer.
    Ref<Camera> ownCamera;
    // The height, on the UI camera at depth 0, above which the band shows nothing.
    float bandTop = 0;
    struct Point {
        Ref<Ship> ship;
        Ref<SpriteRenderer> point;
    };
    std::vector<Point> points;

    void Draw(Painter& painter) const override;
};

} // namespace lf
