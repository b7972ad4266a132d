#include "scoring/digits/NumberRender.h"

#include "scoring/digits/Number.h"

#include <glm/common.hpp>

#include <limits>

namespace lf {

void NumberRender::SetNumber(int num)
{
    const int shown = static_cast<int>(m_digits.Capped(num));
    const int top = DigitRow::TopIndex(shown);
    if (top != m_top) {
        for (int index = 0; index < kLength; ++index) {
            m_digits[index].VisibleNum(index <= top);
            // A hidden digit missed the fades given meanwhile.
            if (index <= top)
                m_digits[index].SetFade(m_fade);
        }
        m_top = top;
        if (m_isFlying)
            Place();
    }
    SetNum(top, shown);
}

void NumberRender::SetNum(int state, int num)
{
    m_digits.WriteUnitsFirst(state, num);
}

void NumberRender::SetFade(float fade)
{
    if (fade == m_fade)
        return;
    m_fade = fade;
    const int last = m_top == kSceneChosen ? kLength - 1 : m_top;
    for (int index = 0; index <= last; ++index)
        m_digits[index].SetFade(fade);
}

void NumberRender::FlyWithin(const Rect& area, float reach)
{
    m_isFlying = true;
    m_area = area;
    m_reach = reach;
    m_startToWorld = transform.LocalToWorld();
    Place();
}

void NumberRender::Place()
{
    // The quads are measured as though the number had no shift.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int index = 0; index < kLength; ++index) {
        if (m_digits[index].IsVisible()) {
            const Rect quad = m_digits[index].Quad();
            low = glm::min(low, quad.Min());
            high = glm::max(high, quad.Max());
        }
    }
    const float scale = Length(m_startToWorld.x);
    if (low.x > high.x || scale <= 0)
        return;
    // All that the number may cover on its way, and the least shift that brings that inside. The numbers that
    // burst out together near an edge are moved alike, so that they spread there as they do anywhere else:
    // pushed against the edge one by one, they would settle on one line along it and run together into
    // long false numbers.
    const Vec2 wayLow = Vec2(m_startToWorld.Point({low, 0})) - m_reach;
    const Vec2 wayHigh = Vec2(m_startToWorld.Point({high, 0})) + m_reach;
    // One longer than the area begins at its low edge.
    const auto into = [](float from, float to, float min, float max) {
        return from < min ? min - from : to > max ? std::max(max - to, min - from) : 0.0f;
    };
    SetShift(Vec2{into(wayLow.x, wayHigh.x, m_area.x, m_area.Max().x),
                  into(wayLow.y, wayHigh.y, m_area.y, m_area.Max().y)} /
             scale);
}

void NumberRender::SetShift(Vec2 shift)
{
    if (shift == m_shift)
        return;
    m_shift = shift;
    for (int index = 0; index < kLength; ++index)
        m_digits[index].SetDrawnShift(shift);
}

} // namespace lf
