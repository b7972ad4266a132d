/*
 * Keeps typed values in memory and mirrors them to one JSON file, which is read on construction
 * and written by Save, at the latest on destruction. Set and the delete methods change the map and
 * raise m_hasUnsavedChanges, without which Save does nothing. A file that cannot be used leaves
 * its reason in m_unusableFileReason, and Save writes nothing until MoveUnusableFileAside has
 * cleared it. Trouble with saves and drafts goes through Trouble, so that a lasting problem does
 * not fill the log.
 */
#include "engine/settings/Settings.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace lf {
namespace {

using Values = std::map<std::string, Settings::Value, std::less<>>;

Settings::Value ValueFromJson(const std::string& key, const nlohmann::json& json)
{
    if (json.is_string())
        return json.get<std::string>();
    // Converting a double beyond the float range is undefined, so the range is checked first;
    // 1e300 ends at the throw.
    if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max())
        return json.get<float>();
    // An integer that does not fit wraps in get<int> and then differs from its double: 3000000000
    // becomes -1294967296 and is refused.
    if (json.is_number_integer() && json.get<double>() == json.get<int>())
        return json.get<int>();
    throw std::runtime_error(fmt::format("\"{}\" is neither a text nor a 32-bit number", key));
}

Values ParseValues(const std::string& text)
{
    // With exceptions off, broken text yields a discarded value. That is no object either, so one
    // check covers both cases.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        throw std::runtime_error("it is not a whole JSON object");
    Values values;
    // One unfit value, such as true or a nested list, throws and so refuses the whole file.
    for (const auto& [key, value] : json.items())
        values.emplace(key, ValueFromJson(key, value));
    return values;
}

// Whether anything, even a link to nothing, has that name. An error other than "not found" is left in
// `error`, and the name counts as taken.
bool IsTaken(const std::string& name, std::error_code& error)
{
    if (std::filesystem::symlink_status(name, error).type() != std::filesystem::file_type::not_found)
        return true;
    // The lookup may report "not found" as an error too, and the caller stops at any error that is
    // set.
    error.clear();
    return false;
}

template <class T>
const T* FindValue(const Values& values, std::string_view key)
{
    // std::less<> lets the map be searched by string_view without building a string. get_if gives
    // null for another type: a 1 in the file is an int, so GetFloat returns its fallback, while
    // 1.0 is found.
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

} // namespace

Settings::Settings(std::string path) : m_path(std::move(path))
{
    Load();
}

Settings::~Settings()
{
    Save();
}

int Settings::GetInt(std::string_view key, int fallback) const
{
    const int* value = FindValue<int>(m_values, key);
    return value ? *value : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const
{
    const float* value = FindValue<float>(m_values, key);
    return value ? *value : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = FindValue<std::string>(m_values, key);
    return value ? *value : std::string(fallback);
}

std::vector<std::string> Settings::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : m_values)
        keys.push_back(key);
    return keys;
}

void Settings::SetFloat(std::string_view key, float value)
{
    // JSON has no infinity or NaN. The library would write null, which ValueFromJson refuses at
    // the next load, and the whole file with it.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Settings::Set(std::string_view key, Value value)
{
    // A new entry starts as the int 0, so storing 0 under a new key would pass for no change
    // without isNew. The comparison has to come before the move empties the value.
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    m_hasUnsavedChanges |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Settings::DeleteKey(std::string_view key)
{
    m_hasUnsavedChanges |= m_values.erase(std::string(key)) > 0;
}

void Settings::DeleteAll()
{
    // Asked before the map is cleared; |= keeps an earlier change pending even if the map is
    // already empty.
    m_hasUnsavedChanges |= !m_values.empty();
    m_values.clear();
}

void Settings::Save()
{
    if (!m_hasUnsavedChanges)
        return;
    if (m_mayHaveDrafts)
        RemoveDrafts();
    // Must come before the write, which would replace the very file that is to be kept.
    if (!MoveUnusableFileAside())
        return;
    try {
        const std::error_code unsynced = WriteFileAtomically(m_path, ToJson() + '\n');
        // Reached only if the write did not throw, so a failed save leaves the changes pending.
        m_hasUnsavedChanges = false;
        if (unsynced) {
            m_saveTrouble.Report(fmt::format("saved {}, but its folder cannot be synced ({}), so a crash of "
                                             "the machine may still undo the save",
                                             m_path, unsynced.message()));
        } else if (m_saveTrouble.End()) {
            Log::Info("saved {}", m_path);
        }
    } catch (const std::system_error& error) {
        m_saveTrouble.Report(fmt::format("not saved: {}", error.what()));
    }
}

std::string Settings::ToJson() const
{
    auto json = nlohmann::json::object();
    // A whole float is written with its fraction, 1.0f as 1.0, so it loads as a float again and
    // not as an int.
    for (const auto& [key, value] : m_values)
        json[key] = std::visit([](const auto& typed) { return nlohmann::json(typed); }, value);
    // Invalid UTF-8 is replaced because the library would otherwise throw an exception that is no
    // system_error, which Save does not catch.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Settings::Load()
{
    RemoveDrafts();
    // std::system_error derives from std::runtime_error, so its handler has to stand first. A
    // missing file is no trouble: the map just stays empty.
    try {
        m_values = ParseValues(ReadFile(m_path));
    } catch (const std::system_error& error) {
        if (!IsNotFound(error.code()))
            SetFileAside(fmt::format("it cannot be read: {}", error.code().message()));
    } catch (const std::runtime_error& error) {
        SetFileAside(error.what());
    }
}

// A folder that cannot be listed may hold drafts that no name can be guessed for: they stay, and the log
// says so once.
void Settings::RemoveDrafts()
{
    const std::optional<std::system_error> problem = RemoveLeftoverDrafts(m_path);
    m_mayHaveDrafts = problem.has_value();
    if (problem)
        m_draftTrouble.Report(
            fmt::format("drafts left by killed saves of {} may stay: {}", m_path, problem->what()));
    else if (m_draftTrouble.End())
        Log::Info("the drafts left by killed saves of {} are gone", m_path);
}

void Settings::SetFileAside(std::string_view reason)
{
    // Stored before the attempt, which reads it; if the rename is refused, it stays for the next
    // save.
    m_unusableFileReason = reason;
    MoveUnusableFileAside();
}

bool Settings::MoveUnusableFileAside()
{
    if (!m_unusableFileReason)
        return true;
    // Only a name that is surely free: a rename would write over a file set aside before.
    std::error_code error;
    std::string aside = m_path + ".unreadable";
    // Tries .unreadable, .unreadable2, .unreadable3 and so on. An error ends the search, as
    // IsTaken would otherwise call name after name taken.
    for (int copy = 2; IsTaken(aside, error) && !error; ++copy)
        aside = fmt::format("{}.unreadable{}", m_path, copy);
    if (!error)
        std::filesystem::rename(m_path, aside, error);

    // "Not found" means that nothing is left at the path to protect, so only other errors block
    // the save.
    if (error && !IsNotFound(error)) {
        m_saveTrouble.Report(fmt::format("cannot use {} ({}) nor set it aside ({}); nothing is saved over it",
                                         m_path, *m_unusableFileReason, error.message()));
        return false;
    }
    if (error)
        Log::Warning("cannot use {} ({}), which is not there now", m_path, *m_unusableFileReason);
    else
        Log::Warning("cannot use {} ({}); it is kept as {}", m_path, *m_unusableFileReason, aside);
    // Only after the warnings, which still quote the reason.
    m_unusableFileReason.reset();
    return true;
}

void Settings::Trouble::Report(std::string warning)
{
    if (warning != m_last)
        Log::Warning("{}", warning);
    m_last = std::move(warning);
}

bool Settings::Trouble::End()
{
    // Forgetting the warning lets the same trouble be logged again if it returns later.
    return !std::exchange(m_last, {}).empty();
}

} // namespace lf
