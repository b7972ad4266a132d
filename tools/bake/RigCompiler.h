#pragma once

#include "Drawing.h"

#include <string>

namespace lf::bake {

// Checks a rig as docs/art.md describes it against its sheet, and restates it in the engine's terms:
// world units, y up, degrees counter-clockwise, bones by index with each rest pose relative to the
// parent's. Throws the reason for a fault.
std::string CompileRig(const std::string& rigJson, const Drawing& sheet, const std::string& name);

} // namespace lf::bake
