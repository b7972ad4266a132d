#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lf::bake {

// What `make` returns, remembered in the user's cache folder so that all checkouts and presets share
// the work. The key is `inputs` and this very program. With no usable cache folder it just calls `make`.
std::string Cached(const std::vector<std::string>& inputs, const std::function<std::string()>& make);

} // namespace lf::bake
