#pragma once

#include "engine/base/Event.h"
#include "frontend/ranking/SScoreInfo.h"

#include <optional>

namespace lf {

// Joins the top rows of a leaderboard with the player's own row, which arrive separately.
class ScoreRequestHelper final : public Referable {
public:
    using Rows = std::vector<SScoreInfo>;

    ScoreRequestHelper();

    // The mode, the top rows and the player's rows: once both are in, and again at each later answer.
    Event<int, const Rows&, const Rows&> RankingRetrieved;

    void RequestsScoresForGameMade(int gameMode, int rankStart, int rankRange);
    // Whether the row bears the player's name, in any letter case.
    bool IsUserScore(const SScoreInfo& score) const;

private:
    void OnGetRankRangeResult(bool success, const Rows& scores);
    void OnGetUsersResult(bool success, const Rows& scores);
    void NotifyListeners();

    int m_GameMode = 0;
    std::optional<Rows> m_TopRanks;
    std::optional<Rows> m_UserRanks;
};

} // namespace lf
