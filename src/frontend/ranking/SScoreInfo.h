#pragma once

#include <cstdint>
#include <string>

namespace lf {

// The game modes from 0 up to this have a leaderboard; co-op has none.
inline constexpr int kRankedModeCount = 5;

constexpr bool IsRankedMode(int mode)
{
    return mode >= 0 && mode < kRankedModeCount;
}

// One row of a ranking. A text that is absent is empty.
struct SScoreInfo {
    int isSetting = 0; // 1 when it was entered on this device
    int mode = 0;
    int rank = 0;          // 1 is the best
    std::string score;     // decimal
    std::string soulCount; // decimal
    std::string name;
    int heroIndex = 0;

    // The best score and the last known rank that the stored settings hold for `mode`.
    static SScoreInfo Stored(int mode);
    // The run as the stored settings hold it, ready to be submitted.
    static SScoreInfo OfRun();
    static std::string ScoreKey(int mode) { return std::to_string(mode) + "_SCORE"; }
    static std::string RankKey(int mode) { return std::to_string(mode) + "_RANK"; }

    void Clear() { *this = {0, 0, 1, "0", "0", "Zivuvir", 0}; }

    bool operator==(const SScoreInfo&) const = default;
    bool Equals(const SScoreInfo& other) const { return *this == other; }
    std::uint32_t GetHashCode() const;
    // Negative when this row ranks better.
    int CompareTo(const SScoreInfo& other) const { return (rank > other.rank) - (rank < other.rank); }
};

} // namespace lf
