#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lf {

// A text of the `resources` folder by its path without the extension: "Enemies", "StageData/001".
std::optional<std::string> FindText(std::string_view name);
// The same, but a missing one throws an error that names it.
std::string LoadText(std::string_view name);

// The files that the editor screens work on, by a path such as "Enemies.xml". They live in the `data`
// folder of the player's store; until one is written, the shipped resource of that path stands in for
// it. Failures throw an error that names the file.
std::string DataPath(std::string_view file);
std::string ReadDataFile(std::string_view file);
void WriteDataFile(std::string_view file, std::string_view content);

} // namespace lf
