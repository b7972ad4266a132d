#include "scenes/Scenes.h"

#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/lifetime/DontDestroy.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/scene/World.h"
#include "frontend/title/logo/TitleLogo.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/result/ResultScene.h"
#include "scenes/title/TitleScene.h"
#include "scenes/tutorial/TutorialScene.h"

namespace lf {

void RegisterScenes(World& world)
{
    // A new world starts like a new process.
    EnvValue::Reset();
    LocalizeManager::Reset();
    DontDestroy::Reset();
    TitleLogo::Reset();
    CustomPlayerPrefs::ForgetImpossibleValues();

    // The order gives the build indices.
    world.AddScene("title", BuildTitleScene);
    world.AddScene("tutorial", BuildTutorialScene);
    world.AddScene("gameScene", BuildGameScene);
    world.AddScene("bossRush", BuildBossRush);
    world.AddScene("result", BuildResultScene);
    world.AddScene("credits", BuildCreditsScene);
}

} // namespace lf
