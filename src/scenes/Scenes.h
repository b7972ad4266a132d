#pragma once

namespace lf {

class World;

// Adds every scene of the game to `world`, and resets what the game keeps between scenes, so that
// each new world starts like a new process.
void RegisterScenes(World& world);

} // namespace lf
