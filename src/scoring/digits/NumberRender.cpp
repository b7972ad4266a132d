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
        m_isMeasured = false;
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

void NumberRender::MeasureShown()
{
    m_low = Vec2(std::numeric_limits<float>::max());
    m_high = Vec2(std::numeric_limits<float>::lowest());
    for (int index = 0; index < kLength; ++index) {
        if (m_digits[index].IsVisible()) {
            const Rect quad = m_digits[index].Quad();
            m_low = glm::min(m_low, quad.Min());
            m_high = glm::max(m_high, quad.Max());
        }
    }
    m_isMeasured = true;
}

void NumberRender::DrawWithin(const Rect& area)
{
    // Wholly faded out, it draws nothing, wherever it is.
    if (m_fade <= 0)
        return;
    // The quads are measured as though the number had no shift, so that each frame starts afresh.
    if (!m_isMeasured || m_top == kSceneChosen) {
        MeasureShown();
        m_isPlaced = false;
    }
    if (m_low.x > m_high.x)
        return;

    // Nearly every number stands well inside: where its origin has moved since it was last placed tells so
    // at less cost than placing it again. The margin is far wider than the two ways' rounding apart.
    constexpr float kMargin = 1e-3f;
    if (m_isPlaced && transform.WorldScale() == m_placedScale) {
        const Vec2 moved = Vec2(transform.Position()) - m_placedOrigin;
        const Vec2 low = m_placedLow + moved, high = m_placedHigh + moved;
        if (low.x > area.x + kMargin && low.y > area.y + kMargin && high.x < area.Max().x - kMargin &&
            high.y < area.Max().y - kMargin) {
            SetShift({});
            return;
        }
    }

    const Affine toWorld = transform.LocalToWorld();
    const float scale = Length(toWorld.x);
    if (scale <= 0)
        return;
    const Vec2 worldLow = Vec2(toWorld.Point({m_low, 0})), worldHigh = Vec2(toWorld.Point({m_high, 0}));
    m_isPlaced = true;
    m_placedOrigin = Vec2(toWorld.origin);
    m_placedLow = worldLow;
    m_placedHigh = worldHigh;
    m_placedScale = transform.WorldScale();
    const auto into = [](float from, float to, float min, float max) {
        return from < min ? min - from : to > max ? std::max(max - to, min - from) : 0.0f;
    };
    SetShift(Vec2{into(worldLow.x, worldHigh.x, area.x, area.Max().x),
                  into(worldLow.y, worldHigh.y, area.y, area.Max().y)} /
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
