#pragma once

#include "engine/graphics/Renderer.h"

namespace lf {

// Shows its material's picture, pivoted on the object.
class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Picture* picture) { material.picture = picture; }
    explicit SpriteRenderer(std::string_view pictureName) : SpriteRenderer(FindPicture(pictureName)) {}

    Color color;
    // Replaces the picture's own bounds. With no picture, this rectangle is filled with plain colour.
    std::optional<Rect> area;

    void Draw(Painter& painter) const override;

private:
    void DrawWrapped(Painter& painter, const Rect& bounds, Color tint) const;
    void DrawFlipbook(Painter& painter, Color tint) const;
    void DrawRing(Painter& painter, const Rect& bounds, Color tint) const;
};

} // namespace lf
