#pragma once

#include "scoring/digits/DigitRow.h"

namespace lf {

// The number of a score pop-up: up to seven digits in fixed places, of which only those needed show.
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
    void Awake() override { m_digits.Bind(gameObject, kLength); }

    DigitRow m_digits;
};

} // namespace lf
