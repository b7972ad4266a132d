/*
 * Builds ranking rows from the stored settings, either for the run just played or for a mode's
 * best, and hashes rows over the same fields that equality compares.
 */
#include "frontend/ranking/SScoreInfo.h"

#include "core/prefs/CustomPlayerPrefs.h"

namespace lf {

namespace {

std::uint32_t Hash(int number)
{
    return static_cast<std::uint32_t>(number);
}

std::uint32_t Hash(const std::string& text)
{
    // std::hash need not give the same value in another run of the program, so the result suits
    // tables in memory, not storage.
    return text.empty() ? 0 : static_cast<std::uint32_t>(std::hash<std::string>()(text));
}

} // namespace

SScoreInfo SScoreInfo::OfRun()
{
    return {.mode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE),
            .score = CustomPlayerPrefs::GetString(PrefKey::SCORE),
            .soulCount = CustomPlayerPrefs::GetString(PrefKey::SCOREITEMCOUNTALL),
            .heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX)};
}

SScoreInfo SScoreInfo::Stored(int mode)
{
    return {.mode = mode,
            .rank = CustomPlayerPrefs::GetInt(RankKey(mode)),
            .score = std::to_string(CustomPlayerPrefs::GetScore(ScoreKey(mode))),
            .soulCount = "0"};
}

std::uint32_t SScoreInfo::GetHashCode() const
{
    std::uint32_t hash = Hash(isSetting);
    // Multiplying between fields makes their order count: from 0, rank 1 and mode 2 give 399, rank
    // 2 and mode 1 give 795.
    for (const std::uint32_t field :
         {Hash(rank), Hash(mode), Hash(score), Hash(soulCount), Hash(name), Hash(heroIndex)})
        hash = hash * 397 ^ field;
    return hash;
}

} // namespace lf
