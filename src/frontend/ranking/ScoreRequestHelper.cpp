/*
 * Joins two leaderboard requests, a range of ranks and the player's own rows, into one event. Each
 * answer is held in an optional until the other has come, and then RankingRetrieved passes on both
 * with the mode last requested.
 */
#include "frontend/ranking/ScoreRequestHelper.h"

#include "core/platform/PlatformManager.h"

#include <algorithm>
#include <cctype>

namespace lf {

ScoreRequestHelper::ScoreRequestHelper()
{
    PlatformManager& platform = PlatformManager::Instance();
    platform.OnGetRankRangeResult.Subscribe(*this, &ScoreRequestHelper::OnGetRankRangeResult);
    platform.OnGetUsersResult.Subscribe(*this, &ScoreRequestHelper::OnGetUsersResult);
}

void ScoreRequestHelper::RequestsScoresForGameMade(int gameMode, int rankStart, int rankRange)
{
    m_GameMode = gameMode;
    // Both answers are dropped before the new requests go out, so rows held for the previous mode
    // are not paired with the new one.
    m_TopRanks.reset();
    m_UserRanks.reset();
    PlatformManager::Instance().GetRankRange(gameMode, rankStart, rankRange);
    PlatformManager::Instance().GetUsersRank(gameMode);
}

bool ScoreRequestHelper::IsUserScore(const SScoreInfo& score) const
{
    // Names are compared without regard to case. The parameter is unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return m_UserRanks && std::ranges::any_of(*m_UserRanks, [&](const SScoreInfo& own) {
               return std::ranges::equal(own.name, score.name, {}, lower, lower);
           });
}

void ScoreRequestHelper::OnGetRankRangeResult(bool success, const Rows& scores)
{
    Log::Info("Retreived user ranking: success ({0}), length = ({1})", success, scores.size());
    // The success flag is only logged, so a failed request also counts as answered and does not
    // hold the event back.
    m_TopRanks = scores;
    NotifyListeners();
}

void ScoreRequestHelper::OnGetUsersResult(bool /*success*/, const Rows& scores)
{
    m_UserRanks = scores;
    NotifyListeners();
}

void ScoreRequestHelper::NotifyListeners()
{
    // Copies, since a listener may well make the next request.
    if (m_TopRanks && m_UserRanks)
        RankingRetrieved.Raise(m_GameMode, Rows(*m_TopRanks), Rows(*m_UserRanks));
}

} // namespace lf
