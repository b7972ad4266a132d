#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/Stagecraft.h"

namespace lf {

void RegisterScenes(World& world)
{
    // The order gives the build indices.
    world.AddScene("title", [] { AddMainCamera(); });
}

} // namespace lf
