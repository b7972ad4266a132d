/*
 * Keeps ranking rows in memory and moves them between the leaderboards, the stored settings and
 * the callers. On start it requests the player's row for each ranked mode; the answers go into row
 * 0, and after the fifth saveRanks reconciles them with the stored bests. Separately, the device's
 * own top-ten tables are written by SaveScoreBoard and read into the cache by CreateBaseScore.
 * Both sides of that path build their setting names with LocalRowKeys.
 */
#include "frontend/ranking/ScoreManager.h"

#include "core/EnvValue.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"

namespace lf {

namespace {

// Where one row of a top-ten table is stored.
struct LocalRowKeys {
    LocalRowKeys(int mode, int rank)
    {
        // The words are indexed by mode number and become part of the stored names: mode 0, rank 3
        // gives NORMAL_SCORE_INFO_SCORE_RANK_3. Changing a word or the order would cut existing
        // entries off from their mode.
        constexpr const char* kModeWords[kRankedModeCount] = {"NORMAL", "BOSSRUSH", "CUSTOMIZE", "NOVICE",
                                                              "HARDCORE"};
        const auto key = [&](const char* field) {
            return fmt::format("{}_SCORE_INFO_{}_RANK_{}", IsRankedMode(mode) ? kModeWords[mode] : "", field,
                               rank);
        };
        isSet = key("SET");
        score = key("SCORE");
        soulCount = key("SOULCOUNT");
        name = key("NAME");
        heroIndex = key("HERO_INDEX");
    }

    std::string isSet, score, soulCount, name, heroIndex;
};

SScoreInfo HouseRow(int mode, int index)
{
    // In the customize mode the two heroes alternate and the names count from 1: zivuvir1, girl2,
    // zivuvir3. Elsewhere one hero fills the table and the names count from 0.
    const bool takesTurns = mode == EnvValue::GAME_MODE_CUSTOMIZE;
    const bool isGirl = takesTurns ? index % 2 == 1 : mode == EnvValue::GAME_MODE_BOSSRUSH;
    // Scores fall from 100000 at index 0 to 55000 at index 9, so the rows come out already sorted.
    // The same text serves as the soul count.
    const std::string score = std::to_string(100000 - 5000 * index);
    const std::string name = fmt::format("{}{}", isGirl ? "girl" : "zivuvir", takesTurns ? index + 1 : index);
    return {
        0, mode, 0, score, score, name, isGirl ? EnvValue::HERO_INDEX_GIRL : EnvValue::HERO_INDEX_ZIVUVIR};
}

SScoreInfo LocalRow(int mode, int index)
{
    // Cache indices start at 0 and stored ranks at 1.
    const LocalRowKeys keys(mode, index + 1);
    if (CustomPlayerPrefs::GetInt(keys.isSet) == 0)
        return HouseRow(mode, index);
    return {.isSetting = 1,
            .mode = mode,
            .score = CustomPlayerPrefs::GetString(keys.score),
            .soulCount = CustomPlayerPrefs::GetString(keys.soulCount),
            .name = CustomPlayerPrefs::GetString(keys.name),
            .heroIndex = CustomPlayerPrefs::GetInt(keys.heroIndex)};
}

} // namespace

ScoreManager::Table& ScoreManager::TableOf(int mode)
{
    switch (mode) {
    case EnvValue::GAME_MODE_BOSSRUSH:
        return m_bossRushScoreInfo;
    case EnvValue::GAME_MODE_CUSTOMIZE:
        return m_customizeScoreInfo;
    case EnvValue::GAME_MODE_NOVICE:
        return m_noviceScoreInfo;
    case EnvValue::GAME_MODE_HARDCORE:
        return m_hardCoreScoreInfo;
    // Unranked modes would land in the normal table as well, which is why callers test
    // IsRankedMode first.
    default:
        return m_normalScoreInfo;
    }
}

SScoreInfo ScoreManager::GetRankInfo(int mode, int rank) const
{
    // Here rank is an index from 0 to 9; at() throws std::out_of_range for anything else in a
    // ranked mode.
    return IsRankedMode(mode) ? TableOf(mode).at(rank) : m_normalScoreInfo[0];
}

void ScoreManager::SetCachedRankData(int index, const SScoreInfo& score)
{
    if (IsRankedMode(score.mode))
        TableOf(score.mode).at(index) = score;
}

std::string ScoreManager::GetHighScore(int mode)
{
    // Before the leaderboard has answered, the score of row 0 is an empty text; a ranked mode then
    // gets a row with score 0 and rank 1.
    if (GetRankInfo(mode, 0).score.empty())
        SetCachedRankData(0, {.mode = mode, .rank = 1, .score = "0", .soulCount = "0"});
    return GetRankInfo(mode, 0).score;
}

int ScoreManager::GetRank(int mode, std::uint64_t score) const
{
    int index = 0;
    // The search relies on rows sorted from best to worst. A tie goes behind the row already
    // there: against 100000, 95000, 90000, a score of 95000 gets index 2.
    while (index < LAST_RANK_NUM && ParseScore(GetRankInfo(mode, index).score) >= score)
        ++index;
    return index;
}

void ScoreManager::SaveRank(int /*mode*/, const SScoreInfo& rankInfo)
{
    PlatformManager::Instance().SetScore(rankInfo);
}

void ScoreManager::updateLeaderboardsData()
{
    PlatformManager& platform = PlatformManager::Instance();
    platform.OnGetUsersResult.Subscribe(*this, &ScoreManager::proccessReceivedRank);
    for (int mode = 0; mode < kRankedModeCount; ++mode)
        platform.GetUsersRank(mode);
}

void ScoreManager::proccessReceivedRank(bool /*success*/, const std::vector<SScoreInfo>& rankInfo)
{
    // The row names its own mode, which picks the table, so the answers may arrive in any order.
    SetCachedRankData(0, rankInfo.at(0));
    // Answers to other people's requests count too; a mode that is missed falls back on its stored row.
    if (++ranksProccessed < kRankedModeCount)
        return;
    saveRanks();
    // Once unsubscribed, the cache is no longer overwritten by answers to later requests, such as
    // those of the pause menu.
    PlatformManager::Instance().OnGetUsersResult.Unsubscribe(*this);
}

void ScoreManager::saveRanks()
{
    for (int mode = 0; mode < kRankedModeCount; ++mode) {
        SScoreInfo& cached = TableOf(mode)[0];
        const SScoreInfo stored = SScoreInfo::Stored(mode);
        // The higher score wins, together with its rank. A cached 9000 against a stored 8000 is
        // written to the settings; a cached 5000 is replaced by the stored row, as is an equal
        // score.
        if (ParseScore(stored.score) < ParseScore(cached.score)) {
            CustomPlayerPrefs::SetInt(SScoreInfo::RankKey(mode), cached.rank);
            CustomPlayerPrefs::SetString(SScoreInfo::ScoreKey(mode), cached.score);
        } else {
            cached = stored;
        }
    }
}

void ScoreManager::ResetScoreBoard()
{
    // Clearing the flag is enough, since LocalRow looks at it first and then ignores the other
    // values, which stay stored.
    for (int rank = 1; rank <= LAST_RANK_NUM; ++rank) {
        for (int mode = 0; mode < kRankedModeCount; ++mode)
            CustomPlayerPrefs::SetInt(LocalRowKeys(mode, rank).isSet, 0);
    }
}

void ScoreManager::SaveScoreBoard(int rank, const SScoreInfo& rankInfo)
{
    // House rows carry 0 here and are not written, so they go on being generated instead of
    // passing for entries.
    if (rankInfo.isSetting != 1)
        return;
    const LocalRowKeys keys(rankInfo.mode, rank);
    CustomPlayerPrefs::SetInt(keys.isSet, 1);
    CustomPlayerPrefs::SetString(keys.score, rankInfo.score);
    CustomPlayerPrefs::SetString(keys.soulCount, rankInfo.soulCount);
    CustomPlayerPrefs::SetString(keys.name, rankInfo.name);
    CustomPlayerPrefs::SetInt(keys.heroIndex, rankInfo.heroIndex);
}

void ScoreManager::CreateBaseScore()
{
    for (int mode = 0; mode < kRankedModeCount; ++mode) {
        for (int index = 0; index < LAST_RANK_NUM; ++index) {
            SScoreInfo row = LocalRow(mode, index);
            // LocalRow leaves the rank at 0, so the cached one is carried over before its row is
            // replaced.
            row.rank = TableOf(mode)[index].rank;
            TableOf(mode)[index] = std::move(row);
        }
    }
}

} // namespace lf
