#pragma once

#include <string>
#include <string_view>

namespace lf {

// The path of a built asset. The asset folder lies beside the running program in a build tree, and
// under `share` in an installed game.
std::string AssetPath(std::string_view relativePath);

} // namespace lf
