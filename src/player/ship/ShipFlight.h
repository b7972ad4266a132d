#pragma once

#include "core/Pausable.h"

// The flights that a ship makes by itself. Each places `pilot`'s object at once and then every frame,
// and is meant to be awaited by a routine of `pilot`.
namespace lf::ShipFlight {

// Shoots up from below the field and sinks back to the starting line. It waits out a pause.
Routine FlyIn(Ref<Pausable> pilot, float x, float launchSpeed);
// Sinks and recedes for 122 frames, paused or not.
Routine Fall(Ref<Component> pilot);
// Climbs back into the field in 46 frames, paused or not.
Routine Rise(Ref<Component> pilot, float x);

} // namespace lf::ShipFlight
