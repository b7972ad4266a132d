#include "core/platform/MobileRankingInterface.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/data/Csv.h"
#include "engine/data/Resources.h"
#include "engine/services/LeaderboardScreen.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace lf {

namespace {

// What the ranked modes are called where the table cannot say.
constexpr const char* kModeTitles[kRankedModeCount] = {"Arcade", "Boss Rush", "Custom", "Novice", "Hardcore"};

// Leaderboards hold signed numbers.
std::int64_t PlatformValue(std::string_view score)
{
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::min(ParseScore(score), kLargest));
}

} // namespace

MobileRankingInterface::MobileRankingInterface(GameServices& services,
                                               const std::function<std::string(std::string_view)>& loadText)
    : m_services(services)
{
    // A missing or damaged table leaves the modes it misses without a board, rather than the game
    // without a title. Their bests are still kept in the stored settings.
    std::string table;
    bool isRead = true;
    try {
        table = loadText(kTable);
    } catch (const std::exception& error) {
        Log::Error("\"{}\" cannot be read, so there are no leaderboards: {}", kTable, error.what());
        isRead = false;
    }
    for (const CsvRow& row : ParseCsv(table)) {
        if (row.size() < 2)
            Log::Error("\"{}\", line {}: an identifier and a title are needed", kTable,
                       leaderboardIds.size() + 1);
        leaderboardIds.push_back({.id = row.at(0), .title = row.size() > 1 ? row[1] : row.front()});
    }
    if (std::ssize(leaderboardIds) < kRankedModeCount) {
        if (isRead)
            Log::Error("\"{}\" names {} of the {} leaderboards", kTable, leaderboardIds.size(),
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

    const std::string& id = BoardOf(score.mode);
    if (id.empty())
        return;
    AuthenticateSocialPlatform();
    m_services.ReportScore(id, PlatformValue(score.score), *this, [](bool success) {
        if (success)
            Log::Info("Score reported");
        else
            Log::Warning("Failed to report score");
    });
}

void MobileRankingInterface::UpdateUserRanking(int gameMode)
{
    AuthenticateSocialPlatform();
    // A mode without a board asks for no leaderboard at all, so that its refusal arrives like any other
    // answer.
    m_services.LoadPlayerScore(BoardOf(gameMode), *this,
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

void MobileRankingInterface::ShowNativeLeaderboard()
{
    std::vector<Leaderboard> boards;
    std::ranges::copy_if(leaderboardIds, std::back_inserter(boards),
                         [](const Leaderboard& board) { return !board.id.empty(); });
    if (!boards.empty()) {
        m_services.ShowLeaderboards(boards);
        return;
    }
    // The platform has nothing to show then, but every mode's best is still kept in the settings, and the
    // player who asked for them is shown them, with the reason why they come from here.
    Log::Warning("there are no leaderboards to show, so the bests kept on this device are shown");
    std::vector<LeaderboardScreen::Row> rows;
    for (int mode = 0; mode < kRankedModeCount; ++mode) {
        const std::string& title = leaderboardIds.at(mode).title;
        rows.push_back(
            {title.empty() ? kModeTitles[mode] : title, PlatformValue(SScoreInfo::Stored(mode).score)});
    }
    LeaderboardScreen::Show(rows, "No leaderboards: bests kept on this device");
}

const std::string& MobileRankingInterface::BoardOf(int gameMode) const
{
    static const std::string kNone;
    return IsRankedMode(gameMode) ? leaderboardIds.at(gameMode).id : kNone;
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
