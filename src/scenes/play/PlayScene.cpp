#include "scenes/play/PlayScene.h"

#include "bosses/rush/BossRushManager.h"
#include "bosses/warning/WarningDirection.h"
#include "bullets/BulletManager.h"
#include "core/audio/BGMPlayer.h"
#include "player/hud/InGameUI.h"
#include "player/hud/SoulCountUI.h"
#include "scenes/bosses/BossObjects.h"
#include "scenes/common/FindBuilt.h"
#include "scenes/common/Services.h"
#include "scenes/play/BulletObjects.h"
#include "scenes/play/GameManagerObject.h"
#include "scenes/play/HeroObjects.h"
#include "scenes/play/HudObjects.h"
#include "scenes/play/PauseMenuObject.h"
#include "scenes/play/SoulModeObjects.h"
#include "scenes/stage/StageObjects.h"
#include "stage/StageDirectionManager.h"

namespace lf {

// What all play scenes share. Components start and step in the order in which they are built, so the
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
    AddBossFight().m_soulCountUI = FindBuilt<SoulCountUI>("SoulCount");
    return music;
}

void BuildGameScene()
{
    AddStage(AddPlayfield());
}

void BuildBossRush()
{
    // First of all, since it stores the settings that the others read.
    BossRushManager& rush = AddBossRush();
    BGMPlayer& music = AddPlayfield();
    AddStageDirection(music);
    rush.m_bgmPlayer = music;
    rush.m_stageDirectionManager = FindBuilt<StageDirectionManager>("StageDirection");
    rush.m_ingameUI = FindBuilt<InGameUI>("InGameUI");
    rush.m_bulletManager = FindBuilt<BulletManager>("GameManager");
}

} // namespace lf
