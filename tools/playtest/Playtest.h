#pragma once

#include "playtest/Options.h"
#include "playtest/Report.h"
#include "scenes/Scenes.h"

namespace lf::playtest {

// Runs the real game in an engine of its own, so none may exist yet. Throws if the run cannot begin
// (an unknown scene, a bad script, no display); whatever goes wrong later is in the report's errors.
//
//     const Report report = Run({.frames = 600, .until = "tutorial", .script = "120 tap Z"});
Report Run(const Options& options, void (*registerScenes)(World&) = RegisterScenes);

} // namespace lf::playtest
