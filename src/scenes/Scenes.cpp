#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "scenes/Stagecraft.h"
#include "scenes/play/PlayScene.h"

namespace lf {

void RegisterScenes(World& world)
{
    // The order gives the build indices.
    world.AddScene("title", [] { AddMainCamera(); });
    world.AddScene("gameScene", BuildGameScene);
    world.AddScene("bossRush", BuildBossRush);
}

} // namespace lf
