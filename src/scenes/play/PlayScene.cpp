#include "scenes/play/PlayScene.h"

#include "scenes/common/Services.h"
#include "scenes/play/BulletObjects.h"
#include "scenes/play/GameManagerObject.h"
#include "scenes/play/HeroObjects.h"
#include "scenes/play/HudObjects.h"
#include "scenes/play/PauseMenuObject.h"
#include "scenes/play/SoulModeObjects.h"
#include "scenes/stage/StageObjects.h"

namespace lf {
namespace {

// What both play scenes share. Components start and step in the order in which they are built, so the
// services come before their users; and the ships before the HUD and the pause menu, or a pad that was
// connected all along would count as news and pause the game.
BGMPlayer& AddPlayfield()
{
    AddMainCamera();
    AddUICamera();
    AddPlatformManager();
    AddSfxPlayer();
    BGMPlayer& music = AddBgmPlayer();
    AddBullets(AddGameManager(music));
    AddHeroes();
    AddHud();
    AddSoulModeBanners();
    AddPauseMenu();
    return music;
}

} // namespace

void BuildGameScene()
{
    AddStage(AddPlayfield());
}

void BuildBossRush()
{
    AddStageDirection(AddPlayfield());
}

} // namespace lf
