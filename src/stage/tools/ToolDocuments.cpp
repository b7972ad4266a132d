#include "stage/tools/ToolDocuments.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"
#include "engine/data/Resources.h"

namespace lf {

std::filesystem::path ToolDataPath(const std::filesystem::path& file)
{
    return std::filesystem::path(Engine::Current().storeFolder.Path()) / file;
}

std::string ReadToolDocument(const std::filesystem::path& file, std::string_view resource)
{
    const std::filesystem::path path = ToolDataPath(file);
    // The drafts of saves that were killed would otherwise pile up in the player's data folder.
    if (const std::optional<std::system_error> problem = RemoveLeftoverDrafts(path.string()))
        Log::Warning("drafts left by killed saves of {} may stay: {}", path.string(), problem->what());
    if (!resource.empty() && !std::filesystem::exists(path))
        WriteFileAtomicallyWarningUnsynced(path.string(), LoadText(resource));

    // Some editors put a byte-order mark in front of UTF-8.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadFile(path.string());
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return text;
}

void WriteToolDocument(const std::filesystem::path& file, std::string_view content)
{
    WriteFileAtomicallyWarningUnsynced(ToolDataPath(file).string(), content);
}

} // namespace lf
