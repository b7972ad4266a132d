#pragma once

#include "scoring/digits/DigitRow.h"

namespace lf {

// The best score of the HUD, padded with zeros to 14 digits.
class HighScore : public Component {
public:
    void SetScore(std::uint64_t num)
    {
        score = num;
        SetNumber(score);
    }
    std::uint64_t GetScore() const { return score; }
    void AddScore(int num) { SetScore(score + num); }
    void TurnOnHighScoreDisplay() { m_digits.SetVisibleFrom(0, true); }

    // These only draw.
    void SetNumber(std::uint64_t num) { m_digits.WritePadded(num); }
    void SetNum(int state, std::uint64_t num) { m_digits.WriteUnitsFirst(state, num); }

private:
    void Awake() override { m_digits.Bind(gameObject, DigitRow::kScoreLength); }

    DigitRow m_digits;
    std::uint64_t score = 0;
};

} // namespace lf
