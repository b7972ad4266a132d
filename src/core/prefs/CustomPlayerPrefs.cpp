/*
 * Gives the game free functions for stored settings, which forward to a single back-end. Scores go
 * through the string functions, and the values that describe a run can be checked against a table
 * of permitted ranges.
 */
#include "core/prefs/CustomPlayerPrefs.h"

#include "core/Difficulty.h"
#include "core/EnvValue.h"
#include "core/prefs/EnginePlayerPrefs.h"
#include "engine/settings/Settings.h"

#include <fmt/format.h>

namespace lf::CustomPlayerPrefs {
namespace {

PlayerPrefsInterface& Installed()
{
    // Built on first use, so the order in which other static objects are set up does not matter.
    static EnginePlayerPrefs prefs;
    return prefs;
}

} // namespace

void DeleteAll()
{
    Installed().DeleteAll();
}

void DeleteKey(std::string_view key)
{
    Installed().DeleteKey(key);
}

float GetFloat(std::string_view key, float defaultValue)
{
    return Installed().GetFloat(key, defaultValue);
}

float GetFloat(std::string_view key)
{
    return Installed().GetFloat(key);
}

int GetInt(std::string_view key)
{
    return Installed().GetInt(key);
}

int GetInt(std::string_view key, int defaultValue)
{
    return Installed().GetInt(key, defaultValue);
}

std::string GetString(std::string_view key)
{
    return Installed().GetString(key);
}

std::string GetString(std::string_view key, std::string_view defaultValue)
{
    return Installed().GetString(key, defaultValue);
}

bool HasKey(std::string_view key)
{
    return Installed().HasKey(key);
}

void Save()
{
    Installed().Save();
}

void SetFloat(std::string_view key, float value)
{
    Installed().SetFloat(key, value);
}

void SetInt(std::string_view key, int value)
{
    Installed().SetInt(key, value);
}

void SetString(std::string_view key, std::string_view value)
{
    Installed().SetString(key, value);
}

// Scores are kept as decimal text because they may exceed an `int`, as 3000000000 does; reading
// one with `GetInt` would bypass that form.
std::uint64_t GetScore(std::string_view key)
{
    return ParseScore(GetString(key));
}

void SetScore(std::string_view key, std::uint64_t score)
{
    SetString(key, std::to_string(score));
}

std::span<const IntRange> RunChoiceRanges()
{
    // Static, so the returned span stays valid after the call. Both bounds are inclusive, and the
    // low one also serves as the default for a missing key.
    static constexpr IntRange kRanges[] = {
        {PrefKey::STAGENUM, 0, 4},
        {PrefKey::DIFFICULT, DIFFICULTY_EASY, DIFFICULTY_EXTREME},
        {PrefKey::HEROINDEX, EnvValue::HERO_INDEX_ZIVUVIR, EnvValue::HERO_INDEX_GIRL},
        {PrefKey::GAMEMODE, EnvValue::GAME_MODE_ARCADE, EnvValue::GAME_MODE_LOCALCOOP},
    };
    return kRanges;
}

// Deletes each run choice that lies outside its range and gathers the reasons into one text. A
// stage number of 7 is dropped with "is 7, not 0 to 4" after its key, while 4 stays.
void ForgetImpossibleValues()
{
    std::string reasons;
    for (const IntRange& range : RunChoiceRanges()) {
        // A missing key reads as the low bound and so passes, which keeps a new player's settings
        // from being reported.
        const int value = GetInt(range.key, range.low);
        if (value >= range.low && value <= range.high)
            continue;
        reasons += fmt::format("{}{} is {}, not {} to {}", reasons.empty() ? "" : "; ", range.key, value,
                               range.low, range.high);
        DeleteKey(range.key);
    }
    // Called at most once, after the loop, so that the reasons for all the bad values arrive
    // together.
    if (!reasons.empty())
        Settings::Current().SetFileAside(reasons);
}

} // namespace lf::CustomPlayerPrefs
