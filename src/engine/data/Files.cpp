/*
 * Reads whole files and replaces them so that a crash leaves either the old content or the new. A
 * write goes to a draft named after the process, reaches the disk, and is then renamed over the
 * target; the folder is synced last. Drafts that a dead process left behind are found again by
 * that name.
 */
#include "engine/data/Files.h"

#include "engine/base/Log.h"

#include <fmt/core.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace lf {
namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

std::system_error LastError(std::string_view verb, std::string_view path)
{
    // Taken before formatting, which may change `errno`.
    const int code = errno;
    return {code, std::generic_category(), fmt::format("cannot {} {}", verb, path)};
}

bool WriteThroughToDisk(const std::string& path, std::string_view content)
{
    const File file(std::fopen(path.c_str(), "wb"));
    // The order matters: `fflush` hands the buffered bytes to the system, and only then can
    // `fsync` bring them to the disk. A short write or a failed step makes the whole call false.
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::string FolderOf(const std::string& path)
{
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare file name has an empty parent, which could not be opened as a folder.
    return folder.empty() ? "." : folder;
}

// Two running games must not write into one draft.
std::string DraftOf(const std::string& path, pid_t writer)
{
    return fmt::format("{}.{}.tmp", path, writer);
}

// The rename is only lasting once the folder that holds the name is on the disk too. Some file systems
// cannot sync a folder; they keep the order of their changes by themselves. A folder that may be written
// but not read cannot be opened to be synced at all.
std::error_code SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {errno, std::generic_category()};
    std::error_code error;
    if (fsync(descriptor) != 0 && errno != EINVAL)
        error.assign(errno, std::generic_category());
    close(descriptor);
    return error;
}

bool IsAnotherRunningProgram(pid_t process)
{
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means that it
    // exists but belongs to someone else.
    return process != getpid() && (kill(process, 0) == 0 || errno == EPERM);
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
    // `fread` returns 0 at the end and on an error alike, so the loop alone cannot tell a complete
    // file from a broken read.
    if (std::ferror(file.get()))
        throw LastError("read", path);
    return content;
}

// Throws while the old file is still in place. Once the rename has succeeded the new content is
// there, so a failed folder sync is returned rather than thrown.
std::error_code WriteFileAtomically(const std::string& path, std::string_view content)
{
    if (const std::filesystem::path folder = std::filesystem::path(path).parent_path(); !folder.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        if (error)
            throw std::system_error(error, fmt::format("cannot write {}", path));
    }

    // The draft lies beside the target because a rename cannot cross file systems.
    const std::string draft = DraftOf(path, getpid());
    if (!WriteThroughToDisk(draft, content) || std::rename(draft.c_str(), path.c_str()) != 0) {
        // Built before the draft is removed, since `remove` may overwrite `errno`.
        const std::system_error error = LastError("write", path);
        std::remove(draft.c_str());
        throw error;
    }
    return SyncFolder(FolderOf(path));
}

void WriteFileAtomicallyWarningUnsynced(const std::string& path, std::string_view content)
{
    if (const std::error_code unsynced = WriteFileAtomically(path, content)) {
        Log::Warning(
            "saved {}, but its folder cannot be synced ({}), so a crash of the machine may still undo "
            "the save",
            path, unsynced.message());
    }
}

// Goes on after a failed removal and returns the first such problem. A failure to walk the folder
// takes precedence over it.
std::optional<std::system_error> RemoveLeftoverDrafts(const std::string& path)
{
    namespace fs = std::filesystem;
    const std::string file = fs::path(path).filename().string();
    const std::string folder = FolderOf(path);
    std::optional<std::system_error> problem;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(file + '.'))
            continue;
        // Stays 0 when no number follows the dot, which the check below rejects.
        pid_t writer = 0;
        std::from_chars(name.data() + file.size() + 1, name.data() + name.size(), writer);
        // Only a name that a write of this file makes; anything else in the folder is not ours.
        if (writer > 0 && name == DraftOf(file, writer) && !IsAnotherRunningProgram(writer)) {
            std::error_code removal;
            fs::remove(entry->path(), removal);
            // A draft that has vanished meanwhile is as good as removed.
            if (removal && !IsNotFound(removal) && !problem)
                problem.emplace(removal, fmt::format("cannot remove {}", entry->path().string()));
        }
    }
    // Without a folder there are no drafts, so that is no problem.
    if (error && !IsNotFound(error))
        return std::system_error(error, fmt::format("cannot look through {}", folder));
    return problem;
}

bool IsNotFound(const std::error_code& error)
{
    // The second case arises when a part of the path before the last is a plain file.
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "lanternfall-XXXXXX")
{
    // `mkdtemp` creates the folder and writes its final name over the X's in `m_path`.
    if (!mkdtemp(m_path.data()))
        throw LastError("make", m_path);
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace lf
