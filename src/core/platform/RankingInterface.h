#pragma once

#include "engine/base/Event.h"
#include "frontend/ranking/SScoreInfo.h"

namespace lf {

// Whether the request succeeded, and the rows of its answer.
using RankingEvent = Event<bool, const std::vector<SScoreInfo>&>;

// A platform's leaderboards. An answer goes to every subscriber, whoever asked.
class RankingInterface {
public:
    virtual ~RankingInterface() = default;

    RankingEvent OnRequestRankingRange;   // answers `UpdateRanking`
    RankingEvent OnRequestRankingFriends; // answers `UpdateFriendsRanking`
    RankingEvent OnRequestUsersUpdate;    // answers `UpdateUserRanking`, always with one row

    virtual void Init() = 0;
    virtual void SetScore(const SScoreInfo& score) = 0;
    virtual void UpdateFriendsRanking(int gameMode) = 0;
    virtual void UpdateRanking(int gameMode, int start, int range) = 0;
    virtual void UpdateUserRanking(int gameMode) = 0;
    virtual void ShowNativeLeaderboard() = 0;
};

} // namespace lf
