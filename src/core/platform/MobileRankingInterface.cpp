#include "core/platform/MobileRankingInterface.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/data/Csv.h"
#include "engine/data/Resources.h"

#include <limits>

namespace lf {

namespace {

// Leaderboards hold signed numbers.
std::int64_t PlatformValue(std::string_view score)
{
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::min(ParseScore(score), kLargest));
}

} // namespace

MobileRankingInterface::MobileRankingInterface(GameServices& services) : m_services(services)
{
    // A damaged table leaves the modes it misses without a board, rather than the game without a title.
    for (const CsvRow& row : ParseCsv(LoadText("Leaderboards"))) {
        if (row.size() < 2)
            Log::Error("\"Leaderboards\", line {}: an identifier and a title are needed",
                       leaderboardIds.size() + 1);
        leaderboardIds.push_back({.id = row.at(0), .title = row.size() > 1 ? row[1] : row.front()});
    }
    if (std::ssize(leaderboardIds) < kRankedModeCount) {
        Log::Error("\"Leaderboards\" names {} of the {} leaderboards", leaderboardIds.size(),
                   kRankedModeCount);
        leaderboardIds.resize(kRankedModeCount);
    }
}

void MobileRankingInterface::Init()
{
    AuthenticateSocialPlatform([this] { SubmitInitialScores(); });
}

void MobileRankingInterface::AuthenticateSocialPlatform(std::function<void()> callback)
{
    if (m_services.IsSignedIn() || isAuthenticating)
        return;
    isAuthenticating = true;
    m_services.SignIn(*this, [this, callback = std::move(callback)](bool success) {
        isAuthenticating = false;
        if (!success) {
            Log::Warning("Failed to authenticate");
            return;
        }
        if (callback)
            callback();
        Log::Info("Authenticated");
    });
}

void MobileRankingInterface::SubmitInitialScores()
{
    for (int mode = 0; mode < kRankedModeCount; ++mode)
        SetScore(SScoreInfo::Stored(mode));
}

void MobileRankingInterface::SetScore(const SScoreInfo& score)
{
    if (!IsRankedMode(score.mode))
        return;

    const std::string key = SScoreInfo::ScoreKey(score.mode);
    if (CustomPlayerPrefs::GetScore(key) < ParseScore(score.score))
        CustomPlayerPrefs::SetString(key, score.score);

    AuthenticateSocialPlatform();
    m_services.ReportScore(leaderboardIds.at(score.mode).id, PlatformValue(score.score), *this,
                           [](bool success) {
                               if (success)
                                   Log::Info("Score reported");
                               else
                                   Log::Warning("Failed to report score");
                           });
}

void MobileRankingInterface::UpdateUserRanking(int gameMode)
{
    AuthenticateSocialPlatform();
    // An unranked mode asks for no leaderboard at all, so that its refusal arrives like any other answer.
    const std::string id = IsRankedMode(gameMode) ? leaderboardIds.at(gameMode).id : "";
    m_services.LoadPlayerScore(id, *this,
                               std::bind_front(&MobileRankingInterface::OnUserScoreLoaded, this, gameMode));
}

void MobileRankingInterface::OnUserScoreLoaded(int gameMode, const std::optional<PlayerScore>& loaded)
{
    SScoreInfo row = SScoreInfo::Stored(gameMode);
    if (!loaded || !IsRankedMode(gameMode)) {
        OnRequestUsersUpdate.Raise(false, {row});
        return;
    }

    row.rank = loaded->rank;
    row.name = loaded->userId;
    if (loaded->value < PlatformValue(row.score)) {
        SetScore(row);
    } else {
        row.score = std::to_string(loaded->value);
        CustomPlayerPrefs::SetString(SScoreInfo::ScoreKey(gameMode), row.score);
    }
    OnRequestUsersUpdate.Raise(true, {row});
    CustomPlayerPrefs::SetInt(SScoreInfo::RankKey(gameMode), row.rank);
}

void MobileRankingInterface::UpdateRanking(int /*gameMode*/, int /*start*/, int /*range*/)
{
    Log::Error("UpdateRanking ignored on mobile");
}

void MobileRankingInterface::UpdateFriendsRanking(int /*gameMode*/)
{
    Log::Error("UpdateFriendsRanking ignored on mobile");
}

} // namespace lf
