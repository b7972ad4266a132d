#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lf {

// The documents that the editor screens and the older generator work on. They live directly in the
// player's store folder, where a designer finds them to copy into the game's resources.

// The path of `file` (relative, made with `/` so that it takes the system's separator) in the store.
std::filesystem::path ToolDataPath(const std::filesystem::path& file);

// A document that is not there yet starts as a copy of the game's resource `resource`, if one is named,
// so that a designer edits what the game plays. Throws an error that names the file.
std::string ReadToolDocument(const std::filesystem::path& file, std::string_view resource = {});

// By a temporary file and a rename: a failed write leaves the old document whole. Throws likewise.
void WriteToolDocument(const std::filesystem::path& file, std::string_view content);

} // namespace lf
