#include "engine/data/Resources.h"

#include "engine/Engine.h"
#include "engine/base/AssetPath.h"
#include "engine/data/Files.h"

#include <filesystem>
#include <stdexcept>

namespace lf {
namespace {

std::string ResourcePath(std::string_view file)
{
    return AssetPath(fmt::format("resources/{}", file));
}

// Some editors put a byte-order mark in front of UTF-8.
std::string ReadText(const std::string& path)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadFile(path);
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    return text;
}

} // namespace

std::optional<std::string> FindText(std::string_view name)
{
    for (const char* extension : {".xml", ".csv", ".txt", ".json"}) {
        const std::string path = ResourcePath(name) + extension;
        if (std::filesystem::exists(path))
            return ReadText(path);
    }
    return std::nullopt;
}

std::string LoadText(std::string_view name)
{
    if (std::optional<std::string> text = FindText(name))
        return *std::move(text);
    throw std::runtime_error(
        fmt::format("there is no text {} (.xml, .csv, .txt or .json)", ResourcePath(name)));
}

std::string DataPath(std::string_view file)
{
    return Engine::Current().storeFolder.PathOf(fmt::format("data/{}", file));
}

std::string ReadDataFile(std::string_view file)
{
    const std::string own = DataPath(file);
    const std::string shipped = ResourcePath(file);
    return ReadText(!std::filesystem::exists(own) && std::filesystem::exists(shipped) ? shipped : own);
}

void WriteDataFile(std::string_view file, std::string_view content)
{
    WriteFileAtomically(DataPath(file), content);
}

} // namespace lf
