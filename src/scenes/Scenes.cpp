/*
 * Puts the state that outlives a scene back to its beginnings, then names each scene to the world
 * along with the function that builds it. The builders are handed over here, not called.
 */
#include "scenes/Scenes.h"

#include "core/EnvValue.h"
#include "core/LocalizeManager.h"
#include "core/lifetime/DontDestroy.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "engine/scene/World.h"
#include "frontend/title/logo/TitleLogo.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/legacy/LegacyBossScenes.h"
#include "scenes/legacy/LegacyTitleScene.h"
#include "scenes/legacy/NameEntryScene.h"
#include "scenes/play/PlayScene.h"
#include "scenes/result/ResultScene.h"
#include "scenes/title/TitleScene.h"
#include "scenes/tools/DevTestScene.h"
#include "scenes/tools/EnemyToolScene.h"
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
    // A scene inserted among these lines would shift the index of each one after it.
    world.AddScene("tutorial", BuildTutorialScene);
    world.AddScene("gameScene", BuildGameScene);
    world.AddScene("bossRush", BuildBossRush);
    world.AddScene("result", BuildResultScene);
    world.AddScene("credits", BuildCreditsScene);
    world.AddScene("legacyGatekeeper", BuildLegacyGatekeeperScene);
    world.AddScene("legacySpider", BuildLegacySpiderScene);
    world.AddScene("legacySpiderAwake", BuildLegacySpiderAwakeScene);
    world.AddScene("legacyTiger", BuildLegacyTigerScene);
    world.AddScene("nameEntry", BuildNameEntryScene);
    world.AddScene("legacyTitle", BuildLegacyTitleScene);
    // The two tool scenes come last, so leaving them out would not move the twelve before them.
    world.AddScene("EnemyTool", BuildEnemyToolScene);
    world.AddScene("DevTest", BuildDevTestScene);
}

} // namespace lf
