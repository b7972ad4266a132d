#pragma once

#include "core/prefs/PrefKey.h"
#include "core/prefs/ScoreText.h"

#include <span>

// Everything that the game keeps between scenes and between runs. A write is seen at once, and reaches
// the disk at `Save` or when the game ends. A missing key reads as the default given, else as 0 or "".
namespace lf::CustomPlayerPrefs {

void DeleteAll();
void DeleteKey(std::string_view key);
float GetFloat(std::string_view key, float defaultValue);
float GetFloat(std::string_view key);
int GetInt(std::string_view key);
int GetInt(std::string_view key, int defaultValue);
std::string GetString(std::string_view key);
std::string GetString(std::string_view key, std::string_view defaultValue);
bool HasKey(std::string_view key);
void Save();
void SetFloat(std::string_view key, float value);
void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);

// A stored number and the values that the game gives a meaning.
struct IntRange {
    const char* key;
    int low, high;
};

// The numbers that choose the run: the stage, difficulty, hero and mode. Any value outside its range
// would lead the game astray.
std::span<const IntRange> RunChoiceRanges();

// Forgets the stored values that no play leaves behind, such as a stage past the last, so that a damaged
// file cannot lead the game astray; the file that held them is set aside. For the start of a run.
void ForgetImpossibleValues();

// For the numbers that outgrow an int and are kept as decimal text; see `ParseScore`.
std::uint64_t GetScore(std::string_view key);
void SetScore(std::string_view key, std::uint64_t score);

} // namespace lf::CustomPlayerPrefs
