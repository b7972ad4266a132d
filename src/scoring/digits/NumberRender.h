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
    // Draws the digits inside `area` (in world units, at the number's depth) over a whole flight, moving no
    // object: from where the number stands now, it is about to fly at most `reach` (in world units) in some
    // direction. It is drawn shifted as little as keeps every such flight inside, and the shift is worked
    // out again only when the number's length changes. Assumes a number that is not turned.
    void FlyWithin(const Rect& area, float reach);

private:
    static constexpr int kSceneChosen = -1; // before the first number: which digits show is the scene's

    void Awake() override { m_digits.Bind(gameObject, kLength); }
    void Place();
    void SetShift(Vec2 shift);

    DigitRow m_digits;
    // What hundreds of pop-ups show is worked out only when it changes.
    int m_top = kSceneChosen; // the highest digit shown
    float m_fade = 1;
    Vec2 m_shift{};
    // The flight last given, and where the number stood in the world when it began.
    bool m_isFlying = false;
    Rect m_area;
    float m_reach = 0;
    Affine m_startToWorld;
};

} // namespace lf
