#include "scenes/Scenes.h"

#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/lifetime/DontDestroy.h"
#include "engine/scene/World.h"
#include "scenes/Stagecraft.h"
#include "scenes/play/PlayScene.h"

namespace lf {

void RegisterScenes(World& world)
{
    // A new world starts like a new process.
    EnvValue::Reset();
    LocalizeManager::Reset();
    DontDestroy::Reset();

    // The order gives the build indices.
    world.AddScene("title", [] { AddMainCamera(); });
    world.AddScene("gameScene", BuildGameScene);
    world.AddScene("bossRush", BuildBossRush);
}

} // namespace lf
