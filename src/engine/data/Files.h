#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace lf {

// Reading and writing throw a `std::system_error` that names the file.

std::string ReadFile(const std::string& path);
// Makes missing folders. Whenever the program or the machine stops, the file is either the old one or
// the new one, whole; once this returns, it is the new one, unless it returns why the folder could not
// be synced: the new file is in place then, but a crash of the machine may still bring the old one back.
std::error_code WriteFileAtomically(const std::string& path, std::string_view content);
// The same for a file written now and then, where each save may say it: a folder that cannot be synced
// is a warning in the log.
void WriteFileAtomicallyWarningUnsynced(const std::string& path, std::string_view content);
// Removes, as far as it can, the drafts that writes of this file left when their program was stopped
// halfway. A draft of another program that is still running is kept: it may be writing it now. Returns
// what kept it from looking through the folder or from removing a draft, if anything did; a folder that
// is not there holds no drafts.
[[nodiscard]] std::optional<std::system_error> RemoveLeftoverDrafts(const std::string& path);

// Whether an error says no more than that there is no such file: it, or a folder on its way, is
// missing, or a file stands where a folder should. Every other error leaves open what is there.
bool IsNotFound(const std::error_code& error);

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string PathOf(std::string_view name) const { return m_path + '/' + std::string(name); }

private:
    std::string m_path;
};

} // namespace lf
