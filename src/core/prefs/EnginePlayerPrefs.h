/*
 * Passes typed reads and writes by key straight to the engine's current settings, so that callers
 * of `PlayerPrefsInterface` need not know where the values are kept. The class holds no data: each
 * call looks the store up afresh and hands its arguments and result through unchanged.
 */
#pragma once

#include "core/prefs/PlayerPrefsInterface.h"
#include "engine/settings/Settings.h"

namespace lf {

// Keeps the values in the engine's settings file, which is also saved when the game ends.
class EnginePlayerPrefs final : public PlayerPrefsInterface {
public:
    // Nothing to open, because the store is looked up at each use.
    void Init() override {}
    void DeleteAll() override { Store().DeleteAll(); }
    void DeleteKey(std::string_view key) override { Store().DeleteKey(key); }
    float GetFloat(std::string_view key, float defaultValue) const override
    {
        return Store().GetFloat(key, defaultValue);
    }
    // With no default given, the store decides what a missing key reads as.
    float GetFloat(std::string_view key) const override { return Store().GetFloat(key); }
    int GetInt(std::string_view key) const override { return Store().GetInt(key); }
    int GetInt(std::string_view key, int defaultValue) const override
    {
        return Store().GetInt(key, defaultValue);
    }
    std::string GetString(std::string_view key) const override { return Store().GetString(key); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override
    {
        return Store().GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return Store().HasKey(key); }
    void Save() override { Store().Save(); }
    void SetFloat(std::string_view key, float value) override { Store().SetFloat(key, value); }
    void SetInt(std::string_view key, int value) override { Store().SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Store().SetString(key, value); }

private:
    // Not kept in a member, so a change of the current settings takes effect at the next call.
    // Being static and giving a mutable reference, it also serves the const getters.
    static Settings& Store() { return Settings::Current(); }
};

} // namespace lf
