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
    if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max())
        return json.get<float>();
    if (json.is_number_integer() && json.get<double>() == json.get<int>())
        return json.get<int>();
    throw std::runtime_error(fmt::format("\"{}\" is neither a text nor a 32-bit number", key));
}

Values ParseValues(const std::string& text)
{
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object())
        throw std::runtime_error("it is not a whole JSON object");
    Values values;
    for (const auto& [key, value] : json.items())
        values.emplace(key, ValueFromJson(key, value));
    return values;
}

template <class T>
const T* FindValue(const Values& values, std::string_view key)
{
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

void Settings::SetFloat(std::string_view key, float value)
{
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Settings::Set(std::string_view key, Value value)
{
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
    m_hasUnsavedChanges |= !m_values.empty();
    m_values.clear();
}

void Settings::Save()
{
    if (!m_hasUnsavedChanges)
        return;
    if (!MoveUnusableFileAside()) {
        Log::Warning("not saved: it would write over {}", m_path);
        return;
    }
    try {
        WriteFileAtomically(m_path, ToJson() + '\n');
        m_hasUnsavedChanges = false;
    } catch (const std::system_error& error) {
        Log::Warning("not saved: {}", error.what());
    }
}

std::string Settings::ToJson() const
{
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : m_values)
        json[key] = std::visit([](const auto& typed) { return nlohmann::json(typed); }, value);
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Settings::Load()
{
    RemoveLeftoverDrafts(m_path);
    std::error_code ignored;
    if (!std::filesystem::exists(m_path, ignored))
        return;
    try {
        m_values = ParseValues(ReadFile(m_path));
    } catch (const std::runtime_error& error) {
        SetFileAside(error.what());
    }
}

void Settings::SetFileAside(std::string_view reason)
{
    m_unusableFileReason = reason;
    MoveUnusableFileAside();
}

bool Settings::MoveUnusableFileAside()
{
    if (!m_unusableFileReason)
        return true;
    std::error_code error;
    std::string aside = m_path + ".unreadable";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = fmt::format("{}.unreadable{}", m_path, copy);

    std::filesystem::rename(m_path, aside, error);
    if (error)
        Log::Warning("cannot use {} ({}) nor set it aside: {}", m_path, *m_unusableFileReason,
                     error.message());
    else
        Log::Warning("cannot use {} ({}); it is kept as {}", m_path, *m_unusableFileReason, aside);
    // A file that is not there any more is not in the way either.
    if (error && error != std::errc::no_such_file_or_directory)
        return false;
    m_unusableFileReason.reset();
    return true;
}

} // namespace lf
