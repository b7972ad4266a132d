#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace lf {

// An immediate-mode button for development aids, drawn over everything. It is there in every frame whose
// `Update` calls this, and the call returns true once for each click. `area` is in `Screen` pixels from
// the top left. Buttons are told apart by their captions.
bool DebugButton(const Rect& area, std::string_view caption);

} // namespace lf
