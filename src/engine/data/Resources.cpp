/*
 * Finds and reads text files from two places: the shipped resources and the `data` folder of the
 * player's store. Both ways of reading end in `ReadText`, which drops a byte-order mark and logs
 * malformed UTF-8 without refusing the file. Writes go to the store alone, and from then on
 * `ReadDataFile` prefers that copy to the shipped one.
 */
#include "engine/data/Resources.h"

#include "engine/Engine.h"
#include "engine/base/AssetPath.h"
#include "engine/data/Files.h"
#include "engine/text/Utf8.h"

#include <filesystem>
#include <stdexcept>

namespace lf {
namespace {

std::string ResourcePath(std::string_view file)
{
    return AssetPath(fmt::format("resources/{}", file));
}

// The line of the first byte that is not UTF-8, or 0 if all of them are.
int FirstMalformedLine(std::string_view text)
{
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    int line = 1;
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t character = Utf8::TakeFirst(text);
        // A genuine U+FFFD in the file decodes to the same character as a damaged byte, so the
        // bytes kept in `rest` from before the decoding tell them apart. For "a\n\xFF" the result
        // is 2.
        if (character == U'\uFFFD' && !rest.starts_with(kReplacement))
            return line;
        line += character == U'\n';
    }
    return 0;
}

// Some editors put a byte-order mark in front of UTF-8. Damaged bytes are shown as they come, but said.
std::string ReadText(const std::string& path)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadFile(path);
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    if (const int line = FirstMalformedLine(text))
        Log::Error("{}, line {}: this is not UTF-8 text", path, line);
    return text;
}

} // namespace

std::optional<std::string> FindText(std::string_view name)
{
    // The order decides: if a name exists as both .xml and .json, the .xml is read.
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
    // When neither file exists the store's path is passed on, so the error from `ReadFile` names
    // that one.
    return ReadText(!std::filesystem::exists(own) && std::filesystem::exists(shipped) ? shipped : own);
}

void WriteDataFile(std::string_view file, std::string_view content)
{
    WriteFileAtomicallyWarningUnsynced(DataPath(file), content);
}

} // namespace lf
