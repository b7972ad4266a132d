#pragma once

#include "engine/scene/Component.h"
#include "frontend/ranking/SScoreInfo.h"

#include <array>

namespace lf {

// A scene's cache of ranking rows, ten for each ranked mode. Row 0 is the player's own: it is asked of
// the leaderboards when the scene starts, and is empty for the few frames until they answer.
class ScoreManager final : public Component {
public:
    using SScoreInfo = lf::SScoreInfo;

    static constexpr int LAST_RANK_NUM = 10;

    // A mode with no table gets row 0 of arcade.
    SScoreInfo GetRankInfo(int mode, int rank) const;
    // Into the table of the row's own mode, if that has one.
    void SetCachedRankData(int index, const SScoreInfo& score);
    std::string GetHighScore(int mode);
    // The index of the first row that `score` beats, or `LAST_RANK_NUM`.
    int GetRank(int mode, std::uint64_t score) const;
    // Submits the row to the leaderboard of its own mode.
    void SaveRank(int mode, const SScoreInfo& rankInfo);

    // The top-ten tables kept on this device; their ranks run from 1 to 10.
    void ResetScoreBoard();
    void SaveScoreBoard(int rank, const SScoreInfo& rankInfo);
    // Fills the cache from those tables, with house names where nobody has made an entry.
    void CreateBaseScore();

private:
    void Start() override { updateLeaderboardsData(); }

    void updateLeaderboardsData();
    void proccessReceivedRank(bool success, const std::vector<SScoreInfo>& rankInfo);
    void saveRanks();

    using Table = std::array<SScoreInfo, LAST_RANK_NUM>;
    // Only for the ranked modes.
    Table& TableOf(int mode);
    const Table& TableOf(int mode) const { return const_cast<ScoreManager&>(*this).TableOf(mode); }

    Table m_normalScoreInfo;
    Table m_bossRushScoreInfo;
    Table m_customizeScoreInfo;
    Table m_noviceScoreInfo;
    Table m_hardCoreScoreInfo;
    int ranksProccessed = 0;
};

} // namespace lf
