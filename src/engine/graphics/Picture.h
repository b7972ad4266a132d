#pragma once

#include "engine/base/Math.h"
#include "engine/graphics/Texture.h"

#include <string_view>

namespace lf {

// A drawing from `art/`: a region of an atlas page and its size in the world.
struct Picture {
    std::string name;
    const Texture* texture = nullptr;
    // In fractions of the texture from its top left.
    Rect region;
    // In world units around the pivot, y up.
    Rect bounds;
    // The same drawing rendered finer, for where it is seen magnified; it may have a finer one in turn.
    const Picture* closer = nullptr;

    Vec2 PixelSize() const { return region.Size() * Vec2(texture->width, texture->height); }
    // Where a point of the picture, in fractions from its bottom left, lies in the texture.
    Vec2 TextureUv(Vec2 uv) const { return region.PointAt({uv.x, 1 - uv.y}); }
    // Texels to one of its units.
    float Density() const { return bounds.height > 0 ? PixelSize().y / bounds.height : 0; }
    // Of its renderings, the coarsest whose texels each cover no more than 1.25 pixels where a unit of it
    // covers `pixelsPerUnit` pixels, or else the finest.
    const Picture& RenderingFor(float pixelsPerUnit) const;
};

// By the name that docs/art.md gives it ("hud/life"); it lives as long as the process. A missing
// picture is logged as an error and gives null, which draws nothing.
const Picture* FindPicture(std::string_view name);

} // namespace lf
