/*
 * Loads one key-to-text table for the stored language and answers lookups from it. SetLocalizeData
 * picks the table and the text region, LoadTable refills the shared map, and GetExplain reads it.
 * The table's name is kept aside so that messages about repeated or absent keys can quote it.
 */
#include "core/LocalizeManager.h"

#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/base/Log.h"
#include "engine/data/Csv.h"
#include "engine/data/Resources.h"
#include "engine/text/TextStyle.h"

namespace lf {

namespace {

std::string g_tableName; // for the messages

struct Language {
    const char* table;
    TextRegion region = TextRegion::Japan;
};

Language LanguageOf(int setting)
{
    switch (setting) {
    case EnvValue::LANGUAGE_ENG:
        return {"Localize_en"};
    case EnvValue::LANGUAGE_CHN:
        return {"Localize_cn", TextRegion::China};
    case EnvValue::LANGUAGE_JPN:
        return {"Localize_jp", TextRegion::Japan};
    case EnvValue::LANGUAGE_KOR:
        return {"Localize_kr", TextRegion::Korea};
    default:
        // An unknown setting gets the plain table and, from the member's default, the Japan
        // region.
        return {"Localize"};
    }
}

} // namespace

void LocalizeManager::Start()
{
    if (m_localDic.empty())
        SetLocalizeData();
}

void LocalizeManager::SetLocalizeData()
{
    const Language language = LanguageOf(CustomPlayerPrefs::GetInt(PrefKey::LANGUAGE_STATE));
    g_tableName = language.table;
    if (const auto table = FindText(language.table)) {
        LoadTable(*table);
        SetTextRegion(language.region);
    } else {
        Log::Error("there is no text table \"{}\"", language.table);
    }
}

void LocalizeManager::LoadTable(std::string_view csv)
{
    m_localDic.clear();
    for (const CsvRow& row : ParseCsv(csv)) {
        if (row.empty())
            continue;
        // emplace leaves an existing entry alone, so a repeated key keeps its first text. A row
        // with only a key stores an empty text, and columns after the second are ignored.
        if (!m_localDic.emplace(row.front(), row.size() > 1 ? row[1] : "").second)
            Log::Error("\"{}\": the text key \"{}\" is repeated", g_tableName, row.front());
    }
}

std::string LocalizeManager::GetExplain(std::string_view IndexString)
{
    if (const auto entry = m_localDic.find(IndexString); entry != m_localDic.end())
        return entry->second;
    Log::Error("\"{}\" has no text for the key \"{}\"", g_tableName, IndexString);
    return std::string(IndexString);
}

void LocalizeManager::Reset()
{
    m_localDic.clear();
}

} // namespace lf
