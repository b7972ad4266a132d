#include "engine/data/Files.h"

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace lf {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::system_error LastError(std::string_view verb, std::string_view path)
{
    const int code = errno;
    return {code, std::generic_category(), fmt::format("cannot {} {}", verb, path)};
}

bool WriteThroughToDisk(const std::string& path, std::string_view content)
{
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::string ReadFile(const std::string& path)
{
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        throw LastError("read", path);

    std::string content;
    char block[1 << 14];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        content.append(block, count);
    if (std::ferror(file.get()))
        throw LastError("read", path);
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content)
{
    // A folder that cannot be made shows up as a failure to write.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);

    // Two running games must not write into one draft.
    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    if (!WriteThroughToDisk(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const std::system_error error = LastError("write", path);
        std::remove(draft.c_str());
        throw error;
    }
}

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "lanternfall-XXXXXX")
{
    if (!mkdtemp(m_path.data()))
        throw LastError("make", m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace lf
