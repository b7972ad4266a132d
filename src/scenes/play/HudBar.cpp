/*
 * Builds a bar as a child object that starts at the picture's left edge, so that a smaller
 * `spriteSize` leaves the left part standing.
 */
#include "scenes/play/HudBar.h"

#include "core/sprites/Sprite_.h"
#include "engine/graphics/MeshRenderer.h"

namespace lf {

Sprite_& AddHudBar(GameObject& parent, std::string name, std::string_view picture, Vec2 leftMiddle,
                   Sorting sorting)
{
    // Bars are drawn at this density, so that 512 pixels make a full one.
    constexpr float kPixelsPerUnit = 100;

    const Picture* bar = FindPicture(picture);
    // An unknown picture gives a zero size, hence an empty bar.
    const Vec2 size = bar ? bar->bounds.Size() : Vec2();
    // The object stands half a height above `leftMiddle`: for a picture 0.4 high at y 0, that is y
    // 0.2.
    GameObject& object = parent.AddChild(std::move(name), {leftMiddle.x, leftMiddle.y + size.y / 2, 0});
    object.AddComponent<MeshRenderer>().SortAs(sorting.layer, sorting.order);
    Sprite_& sprite = object.AddComponent<Sprite_>();
    sprite.spriteMaterial.picture = bar;
    sprite.spriteSize = size * kPixelsPerUnit;
    sprite.defCameraPixels = 10 * kPixelsPerUnit;
    return sprite;
}

} // namespace lf
