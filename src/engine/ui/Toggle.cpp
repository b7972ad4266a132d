/*
 * Draws the shared box and, while on, a mark over it: the second picture at full size, or a plain
 * square half as wide.
 */
#include "engine/ui/Toggle.h"

namespace lf {

Toggle::Toggle(float side, std::string caption, const Picture* offPicture, const Picture* onPicture)
    : Control({side, side}, std::move(caption), offPicture), m_onPicture(onPicture)
{
    label.style.align = Align::Left;
    // From the centre, this is a quarter of a side beyond the box's right edge.
    label.transform.SetLocalXY({0.75f * side, 0});
}

void Toggle::Draw(Painter& painter) const
{
    Control::Draw(painter);
    if (isOn)
        DrawBox(painter, Rect::Centred(m_onPicture ? size : size / 2.0f), m_onPicture, {});
}

} // namespace lf
