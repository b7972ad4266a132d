/*
 * Reads and writes whole files as strings of bytes, turning stream failures into exceptions.
 */
#include "Files.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

namespace lf::bake {

std::string ReadFile(const Path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const Path& path, std::string_view bytes)
{
    create_directories(absolute(path).parent_path());
    // The draft lies beside its target, so the rename stays within one file system, and the
    // process id keeps parallel writers apart.
    const Path draft = path.string() + "." + std::to_string(getpid());
    std::ofstream file(draft, std::ios::binary);
    file << bytes;
    // Buffered bytes may fail only now, so the check follows.
    file.close();
    if (!file) {
        remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    rename(draft, path);
}

} // namespace lf::bake
