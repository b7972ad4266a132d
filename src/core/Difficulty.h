#pragma once

namespace lf {

// The values of the stored difficulty.
inline constexpr int DIFFICULTY_EASY = -1;
inline constexpr int DIFFICULTY_NORMAL = 0;
inline constexpr int DIFFICULTY_HARD = 1;
inline constexpr int DIFFICULTY_EXTREME = 2;

// One number of the game at its four difficulties.
template <class T>
struct PerDifficulty {
    T easy, normal, hard, extreme;

    // The game is tuned for hard, which therefore also stands for any unknown value.
    constexpr T At(int difficulty) const
    {
        switch (difficulty) {
        case DIFFICULTY_EASY:
            return easy;
        case DIFFICULTY_NORMAL:
            return normal;
        case DIFFICULTY_EXTREME:
            return extreme;
        default:
            return hard;
        }
    }
};

} // namespace lf
