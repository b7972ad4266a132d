#pragma once

#include "scoring/digits/DigitRow.h"

namespace lf {

// A counter, and a display of up to 14 digits that hides those it does not need. Left aligned, the first
// digit stands on the origin; right aligned, the last; centred, the middle is at -`spaceCount`.
// It starts out showing one digit, so give it a number only after its `Start`.
class NewNumbers final : public Component {
public:
    static constexpr float spaceCount = 0.9f; // from digit to digit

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
    void Awake() override { m_digits.Bind(gameObject, DigitRow::kScoreLength); }
    void Start() override;

    // `previous` is where the digit before went, or for digit 0 the start of the layout.
    float DigitX(int index, int top, float previous) const;

    DigitRow m_digits;
    std::uint64_t score = 0;
};

} // namespace lf
