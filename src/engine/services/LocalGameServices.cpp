#include "engine/services/LocalGameServices.h"

#include "engine/base/Log.h"
#include "engine/data/Numbers.h"
#include "engine/services/LeaderboardScreen.h"

#include <utility>

namespace lf {

LocalGameServices::LocalGameServices(std::string scoresPath) : m_bestScores(std::move(scoresPath))
{
    // Such a best would count as none, and the next score would be saved over it. The file is kept whole
    // aside, and the new one holds only the sound bests: with the others in it, every start would set it
    // aside again.
    std::string reasons;
    for (const std::string& id : m_bestScores.Keys()) {
        if (BestScore(id))
            continue;
        reasons += fmt::format("{}\"{}\" is no score", reasons.empty() ? "" : "; ", id);
        m_bestScores.DeleteKey(id);
    }
    if (!reasons.empty())
        m_bestScores.SetFileAside(reasons);
}

// A request takes effect at once and only its answer waits, so a score reported in the last frame
// before quitting is still kept.

void LocalGameServices::SignIn(const Referable& owner, Answer answer)
{
    m_hasAskedToSignIn = true;
    m_pendingAnswers.push_back({owner, std::bind_front(std::move(answer), true)});
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    const Referable& owner, Answer answer)
{
    if (m_hasAskedToSignIn) {
        if (const std::optional<std::int64_t> best = BestScore(leaderboardId); !best || score > *best)
            m_bestScores.SetString(leaderboardId, std::to_string(score));
    }
    m_pendingAnswers.push_back({owner, std::bind_front(std::move(answer), m_hasAskedToSignIn)});
}

void LocalGameServices::LoadPlayerScore(const std::string& leaderboardId, const Referable& owner,
                                        ScoreAnswer answer)
{
    std::optional<PlayerScore> row;
    if (const std::optional<std::int64_t> best = BestScore(leaderboardId); best && m_hasAskedToSignIn)
        row = PlayerScore{.userId = "Player", .rank = 1, .value = *best};
    m_pendingAnswers.push_back({owner, std::bind_front(std::move(answer), row)});
}

void LocalGameServices::ShowLeaderboards(const std::vector<Leaderboard>& leaderboards)
{
    std::vector<LeaderboardScreen::Row> rows;
    for (const Leaderboard& leaderboard : leaderboards)
        rows.push_back({leaderboard.title, BestScore(leaderboard.id).value_or(0)});
    LeaderboardScreen::Show(rows);
}

void LocalGameServices::DeliverAnswers()
{
    if (m_pendingAnswers.empty())
        return;
    m_isSignedIn = m_hasAskedToSignIn;
    m_bestScores.Save();
    for (const PendingAnswer& answer : std::exchange(m_pendingAnswers, {})) {
        try {
            if (answer.owner)
                answer.give();
        } catch (const std::exception& error) {
            Log::Error("handling an answer of the game services: {}", error.what());
        }
    }
}

std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& leaderboardId) const
{
    return ParseNumber<std::int64_t>(m_bestScores.GetString(leaderboardId));
}

} // namespace lf
