/*
 * Answers ranking requests inside the call itself, by raising the inherited events, so a listener
 * must have subscribed before it asks.
 */
#include "core/legacy/RankingInterfaceStub.h"

#include "engine/base/Random.h"

namespace lf {

void RankingInterfaceStub::UpdateFriendsRanking(int /*gameMode*/)
{
    // Friends always fail, with no rows.
    OnRequestRankingFriends.Raise(false, {});
}

void RankingInterfaceStub::UpdateRanking(int gameMode, int /*start*/, int /*range*/)
{
    // No names are drawn for nobody.
    if (!OnRequestRankingRange.HasSubscribers())
        return;
    std::vector<SScoreInfo> rows;
    // Ten rows whatever range was asked for. The score text depends on the mode alone: mode 2
    // gives "1339" at every rank.
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string name = fmt::format("Player {0}", Random::Between(1000, 1999));
        rows.push_back({0, gameMode, rank, std::to_string(gameMode + 1337), "0", name, 0});
    }
    OnRequestRankingRange.Raise(true, rows);
}

void RankingInterfaceStub::UpdateUserRanking(int gameMode)
{
    OnRequestUsersUpdate.Raise(true, {{0, gameMode, 15, "200", "0", "MyUserName", 0}});
}

void RankingInterfaceStub::ShowNativeLeaderboard()
{
    Log::Error("ShowNativeLeaderboard only on mobile");
}

} // namespace lf
