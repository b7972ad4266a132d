#pragma once

#include "scoring/digits/DigitRow.h"

namespace lf {

// The number of a score pop-up: up to seven digits in fixed places, of which only those needed show.
// Its digits are shown, faded and shifted only through it, and keep the places they were built in.
class NumberRender final : public Component {
public:
    static constexpr int kLength = 7;

    void SetNumber(int num);
    // Writes the `state` + 1 digits of `num`.
    void SetNum(int state, int num);

    // How much of their alpha the digits show, 0 to 1.
    void SetFade(float fade);
    // Draws the digits that show inside `area` (in world units, at the number's depth), moving no object:
    // the number itself may stand partly outside. Assumes a number that is not turned.
    void DrawWithin(const Rect& area);

private:
    static constexpr int kSceneChosen = -1; // before the first number: which digits show is the scene's

    void Awake() override { m_digits.Bind(gameObject, kLength); }
    // Where the digits that show lie, in the number's own units: `low` above `high` when none shows.
    void MeasureShown();
    void SetShift(Vec2 shift);

    DigitRow m_digits;
    // Hundreds of pop-ups draw themselves in every frame: what they show is worked out only when it changes.
    int m_top = kSceneChosen; // the highest digit shown
    float m_fade = 1;
    bool m_isMeasured = false;
    Vec2 m_low{}, m_high{};
    Vec2 m_shift{};
    // Where the digits stood in the world when their shift was last worked out in full, and at what size.
    bool m_isPlaced = false;
    Vec2 m_placedOrigin{}, m_placedLow{}, m_placedHigh{};
    Vec3 m_placedScale{};
};

} // namespace lf
