#pragma once

#include "core/Pausable.h"

// The flights that a ship makes by itself. Each places `pilot`'s object at once and then every frame at
// `heroPos`, which it drives, and is meant to be awaited by a routine of `pilot`, whose fields it is given.
namespace lf::ShipFlight {

// Shoots up from below the field and sinks back to the starting line. It waits out a pause.
Routine FlyIn(Ref<Pausable> pilot, Vec3& heroPos, float& firstPosSpeed, bool& isStartFirstPos, float x,
              float launchSpeed);
// Sinks and recedes for 122 frames, paused or not.
Routine Fall(Ref<Component> pilot, Vec3& heroPos, int& deadFrame);
// Climbs back into the field in 46 frames, paused or not.
Routine Rise(Ref<Component> pilot, Vec3& heroPos, float x);

} // namespace lf::ShipFlight
