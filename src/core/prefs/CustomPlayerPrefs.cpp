#include "core/prefs/CustomPlayerPrefs.h"

#include "core/prefs/EnginePlayerPrefs.h"

namespace lf::CustomPlayerPrefs {
namespace {

PlayerPrefsInterface& Installed()
{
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

std::uint64_t GetScore(std::string_view key)
{
    return ParseScore(GetString(key));
}

void SetScore(std::string_view key, std::uint64_t score)
{
    SetString(key, std::to_string(score));
}

} // namespace lf::CustomPlayerPrefs
