#pragma once

#include <string>
#include <string_view>

namespace lf {

// Both throw a `std::system_error` that names the file.

std::string ReadFile(const std::string& path);
// Makes missing folders. Whenever the program or the machine stops, the file is either the old one or
// the new one, whole.
void WriteFileAtomically(const std::string& path, std::string_view content);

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
