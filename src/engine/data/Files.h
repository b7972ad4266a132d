#pragma once

#include <string>
#include <string_view>

namespace lf {

// Reading and writing throw a `std::system_error` that names the file.

std::string ReadFile(const std::string& path);
// Makes missing folders. Whenever the program or the machine stops, the file is either the old one or
// the new one, whole; once this returns, it is the new one.
void WriteFileAtomically(const std::string& path, std::string_view content);
// Removes, as far as it can, the drafts that writes of this file left when their program was stopped
// halfway. A draft of another program that is still running is kept: it may be writing it now.
void RemoveLeftoverDrafts(const std::string& path);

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
