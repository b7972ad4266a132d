#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lf::bake {

using Path = std::filesystem::path;

// Both throw when they fail.
std::string ReadFile(const Path& path);
// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const Path& path, std::string_view bytes);

} // namespace lf::bake
