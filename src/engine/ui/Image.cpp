/*
 * Draws a box as a picture or a plain fill, multiplying its colour by the material's and fading it
 * by the canvas groups.
 */
#include "engine/ui/Image.h"

#include "engine/graphics/Painter.h"
#include "engine/ui/CanvasGroup.h"

namespace lf {

void Image::DrawBox(Painter& painter, const Rect& area, const Picture* picture, Color boxColor) const
{
    const Color tint = boxColor * material.color * Color{.a = CanvasGroup::AlphaOf(gameObject)};
    if (picture)
        painter.DrawPicture(*picture, area, tint, material.blend);
    else
        painter.FillRect(area, tint, material.blend);
}

} // namespace lf
