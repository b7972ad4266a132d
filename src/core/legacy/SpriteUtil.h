#pragma once

#include "engine/graphics/SpriteRenderer.h"

namespace lf {

// Notes its sprite's picture and that picture's pixel rectangle, widened to a sheet's cell.
class SpriteUtil final : public Component {
public:
    const Picture* sprite = nullptr;
    Rect rect;

private:
    static constexpr float kCellWidth = 256;

    void Start() override
    {
        sprite = GetComponent<SpriteRenderer>()->material.picture;
        if (!sprite)
            return;
        const Vec2 corner = sprite->region.Min() * Vec2(sprite->texture->width, sprite->texture->height);
        rect = {corner.x, corner.y, kCellWidth, sprite->PixelSize().y};
    }
};

} // namespace lf
