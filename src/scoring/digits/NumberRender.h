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

private:
    void Awake() override { m_digits.Bind(gameObject, kLength); }

    DigitRow m_digits;
};

} // namespace lf
