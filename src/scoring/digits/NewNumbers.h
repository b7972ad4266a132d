#pragma once

#include "scoring/digits/DigitRow.h"

#include <vector>

namespace lf {

class SpriteRenderer;

// A counter, and a display of up to 14 digits that hides those it does not need. Left aligned, the first
// digit stands on the origin; right aligned, the last; centred, the middle is at -`spaceCount`.
// A right-aligned display with the sprite children "Comma0" to "Comma3" groups its digits in threes with
// them, as the best scores are written.
// It starts out showing one digit, so give it a number only after its `Start`.
class NewNumbers final : public Component {
public:
    static constexpr float spaceCount = 0.9f; // from digit to digit
    static constexpr float commaSpace = 0.4f; // taken by a comma between two digits
    static constexpr int kCommaCount = 4;

    bool alignRight = false; // wins over `alignCenter`
    bool alignCenter = false;
    bool disableAfterStart = false;

    void AddCount(int num) { SetCount(score + num); }
    // Stops at 0.
    void MinusCount(int num);
    void SetCount(std::uint64_t count);
    std::uint64_t GetCount() const { return score; }

    // Shows `num` and leaves the count alone.
    void SetNumber(std::uint64_t num);
    // Lays out and shows digits 0 to `numCount`.
    void EnableNumber(int numCount);
    // Writes the `state` + 1 digits of `num`.
    void SetNum(int state, std::uint64_t num);
    void SetNumPos(int numCount, Vec3 pos);

private:
    void Awake() override;
    void Start() override;

    // `previous` is where the digit before went, or for digit 0 the start of the layout.
    float DigitX(int index, int top, float previous) const;
    // Digits 0 to `top`, right aligned, with a comma wherever the best scores have one.
    void LayOutGrouped(int top);
    void HideCommasFrom(int first) const;

    DigitRow m_digits;
    std::vector<Ref<SpriteRenderer>> m_commas; // none: the digits stand in one run
    std::uint64_t score = 0;
};

} // namespace lf
