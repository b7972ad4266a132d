/*
 * Keeps the results of costly steps on disk, one file each, named by a hash of the inputs and of
 * the running program. `Cached` locks the entry, returns it if it exists, and otherwise makes and
 * stores it. A result that cannot be stored is still returned, with a warning. Storing also clears
 * out what has grown old.
 */
#include "Cache.h"

#include "Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>

namespace lf::bake {
namespace {

// Counted from when an entry was written; reading it does not renew it.
constexpr std::chrono::days kShelfLife{30};

Path CacheFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return Path(cache) / "lanternfall/art";
    if (const char* home = std::getenv("HOME"); home && *home)
        return Path(home) / ".cache/lanternfall/art";
    return {};
}

// Makes builds that want the same entry take turns, so that only the first does the work.
class EntryLock {
public:
    // The lock is on a file beside the entry, because the entry's existence means a finished
    // result. `O_CLOEXEC` keeps programs started by `make` from inheriting the lock.
    explicit EntryLock(const Path& entry)
        : m_file(open((entry.string() + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644))
    {
        flock(m_file, LOCK_EX);
    }
    ~EntryLock() { close(m_file); }
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;

private:
    int m_file;
};

// FNV-1a.
std::string KeyOf(const std::vector<std::string>& inputs)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 0x100000001b3; };
    const auto add = [&](std::string_view bytes) {
        // Mixing in the length first keeps {"ab", "c"} and {"a", "bc"} apart.
        mix(bytes.size());
        for (const unsigned char byte : bytes)
            mix(byte);
    };
    add(ReadFile("/proc/self/exe"));
    for (const std::string& input : inputs)
        add(input);
    return std::to_string(hash);
}

void RemoveOldEntries(const Path& folder)
{
    const auto oldest = std::filesystem::file_time_type::clock::now() - kShelfLife;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::error_code gone; // another build may be tidying up too
        // If the time cannot be read it comes back as the earliest possible, so the entry counts
        // as old and a failed removal is ignored.
        if (entry.last_write_time(gone) < oldest)
            remove(entry.path(), gone);
    }
}

} // namespace

std::string Cached(const std::vector<std::string>& inputs, const std::function<std::string()>& make)
{
    const Path folder = CacheFolder();
    std::error_code unusable;
    if (create_directories(folder, unusable); unusable)
        return make();

    const Path entry = folder / KeyOf(inputs);
    const EntryLock lock(entry);
    // Asked only once the lock is held, so a build that waited finds what the first one made.
    if (exists(entry, unusable))
        return ReadFile(entry);

    std::string result = make();
    try {
        WriteFile(entry, result);
        RemoveOldEntries(folder);
    } catch (const std::exception& error) {
        std::cerr << "warning: not cached: " << error.what() << '\n';
    }
    return result;
}

} // namespace lf::bake
