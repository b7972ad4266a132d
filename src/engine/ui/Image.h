#pragma once

#include "engine/graphics/Renderer.h"

namespace lf {

// A rectangle on a canvas, centred on its object: the material's picture stretched over it, or with no
// picture plain colour.
class Image : public Renderer {
public:
    explicit Image(Vec2 imageSize, const Picture* picture = nullptr) : size(imageSize)
    {
        material.picture = picture;
    }

    Vec2 size;
    Color color;

    void Draw(Painter& painter) const override
    {
        DrawBox(painter, Rect::Centred(size), material.picture, color);
    }

protected:
    // Tinted by the material and faded by the canvas groups.
    void DrawBox(Painter& painter, const Rect& area, const Picture* picture, Color boxColor) const;
};

} // namespace lf
