#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace lf {

// Gives a folder of the store the rights `mode` while it lives, its owner's the same as everyone's: by
// default, to read and enter it but not to write into it. Root may do anything anywhere, so it is nobody
// meanwhile, and the store is opened to everyone.
class WriteProtection {
public:
    explicit WriteProtection(const std::string& folder, mode_t mode = 0555) : m_folder(folder)
    {
        chmod(std::filesystem::path(folder).parent_path().c_str(), 0755);
        chmod(m_folder.c_str(), mode);
        if (m_isRoot) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~WriteProtection()
    {
        if (m_isRoot) {
            EXPECT_EQ(seteuid(0), 0);
        }
        chmod(m_folder.c_str(), 0755);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

private:
    std::string m_folder;
    bool m_isRoot = geteuid() == 0;
};

} // namespace lf
