#include "scoring/digits/NumberRender.h"

#include "scoring/digits/Number.h"

#include <glm/common.hpp>

#include <limits>

namespace lf {

void NumberRender::SetNumber(int num)
{
    const int shown = static_cast<int>(m_digits.Capped(num));
    const int top = DigitRow::TopIndex(shown);
    for (int index = 0; index < kLength; ++index)
        m_digits[index].VisibleNum(index <= top);
    SetNum(top, shown);
}

void NumberRender::SetNum(int state, int num)
{
    m_digits.WriteUnitsFirst(state, num);
}

void NumberRender::SetFade(float fade)
{
    for (int index = 0; index < kLength; ++index)
        m_digits[index].SetFade(fade);
}

void NumberRender::DrawWithin(const Rect& area)
{
    // The quads are placed as though the number had no shift, so that each frame starts afresh.
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int index = 0; index < kLength; ++index) {
        if (m_digits[index].IsVisible()) {
            const Rect quad = m_digits[index].Quad();
            low = glm::min(low, quad.Min());
            high = glm::max(high, quad.Max());
        }
    }
    if (low.x > high.x)
        return;
    const Affine toWorld = transform.LocalToWorld();
    const float scale = Length(toWorld.x);
    if (scale <= 0)
        return;
    const Vec2 worldLow = Vec2(toWorld.Point({low, 0})), worldHigh = Vec2(toWorld.Point({high, 0}));
    const auto into = [](float from, float to, float min, float max) {
        return from < min ? min - from : to > max ? std::max(max - to, min - from) : 0.0f;
    };
    const Vec2 shift{into(worldLow.x, worldHigh.x, area.x, area.Max().x),
                     into(worldLow.y, worldHigh.y, area.y, area.Max().y)};
    for (int index = 0; index < kLength; ++index)
        m_digits[index].SetDrawnShift(shift / scale);
}

} // namespace lf
