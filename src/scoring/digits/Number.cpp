/*
 * Shows a digit by sliding the sprite's left edge along a strip of digits, and changes its look
 * through the renderer's material. `Awake` fetches both components, which the other methods use
 * unchecked, so it has to run before them.
 */
#include "scoring/digits/Number.h"

#include "core/sprites/Sprite_.h"
#include "engine/graphics/Renderer.h"

namespace lf {
namespace {

constexpr float kDimAlpha = 0.28f;

} // namespace

void Number::Awake()
{
    sprite = GetComponent<Sprite_>();
    renderer = GetComponent<Renderer>();
    renderer->SortAs(sortingLayerName, sortingOrder);
    // Taken before any fade, so that `SetFade` scales the original alpha and repeated fades do not
    // compound.
    m_madeAlpha = renderer->material.color.a;
}

void Number::SetNumber(int num)
{
    if (num > 9)
        return;
    // Digit 7 at size index 1 begins at 7 * 51 = 357 pixels. An index outside the table leaves `x`
    // as it was.
    if (numSizeIndex >= 0 && numSizeIndex < std::ssize(kCellWidths))
        x = static_cast<float>(num) * kCellWidths[numSizeIndex];
    sprite->SetSpriteTopLeftX(x);
}

void Number::VisibleNum(bool isVisible)
{
    renderer->SetEnabled(isVisible);
}

bool Number::IsVisible() const
{
    return renderer->IsEnabled();
}

void Number::SetDimmed(bool isDimmed)
{
    // Sets the alpha outright, without `m_madeAlpha`, so of this and `SetFade` the later call
    // wins.
    renderer->material.color.a = isDimmed ? kDimAlpha : 1;
}

void Number::SetFade(float fade)
{
    renderer->material.color.a = m_madeAlpha * fade;
}

void Number::SetDrawnShift(Vec2 shift)
{
    sprite->SetDrawnShift(shift);
}

Rect Number::Quad() const
{
    const Vec2 size = sprite->QuadSize() * Vec2(transform.LocalScale());
    const Vec2 centre = Vec2(transform.LocalPosition());
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

} // namespace lf
