/*
 * Carries out the staging that others ask for by number. `Start` creates the background for the
 * saved stage and keeps references to it, and `StartDirection` later hides those pieces or starts
 * a routine. The routines wait through `NextUnpausedFrame`, so a pause holds them where they are.
 * References that were not filled stay empty, and the hiding and the state changes pass over them.
 */
#include "stage/StageDirectionManager.h"

#include "bosses/warning/WarningDirection.h"
#include "core/EnvValue.h"
#include "core/audio/BGMPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "player/Hero.h"
#include "player/HeroControl.h"
#include "stage/backgrounds/StageBackManager.h"

namespace lf {
namespace {

// The music strikes up as the hero soars past this height.
constexpr float kFanfareY = 1;

void Hide(Ref<GameObject> background)
{
    if (background)
        background->SetActive(false);
}

} // namespace

void StageDirectionManager::Awake()
{
    warning = Find<WarningDirection>("WarningDirection");
    cameraShake = Find<CameraShake>("GameManager");
    hero = Find<Hero>("Hero");
}

void StageDirectionManager::Start()
{
    // Leaves every background reference empty, which is why `Hide` and `StartBackDirection` test
    // theirs first.
    if (CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_BOSSRUSH)
        return;

    // The saved number counts from 0, so 1 puts up the background of stage 2.
    switch (CustomPlayerPrefs::GetInt(PrefKey::STAGENUM)) {
    case 0:
        stage1BackManager = Instantiate<StageBackManager>(stage1Back);
        break;
    case 1:
        m_background = Instantiate(Stage4Back);
        break;
    case 2:
        m_cavern = Instantiate(stage2Back);
        m_cavernSub = Instantiate(stage2BackSub);
        break;
    case 3:
        m_background = Instantiate(Stage4BackField);
        break;
    case 4:
        m_background = Instantiate(stage5Back);
        break;
    }
}

void StageDirectionManager::StartDirection(int index)
{
    switch (index) {
    case DIRECTION_STAGE_START:
        StartRoutine(ProcessStageStart());
        break;
    case DIRECTION_STAGE1_DESCENT:
        StartRoutine(ProcessStageExplain());
        break;
    // The cavern is made of two objects, and both have to go.
    case DIRECTION_HIDE_CAVERN:
        Hide(m_cavern);
        Hide(m_cavernSub);
        break;
    case DIRECTION_HIDE_BACKGROUND:
        Hide(m_background);
        break;
    }
}

void StageDirectionManager::StartBackDirection(int type)
{
    if (stage1BackManager)
        stage1BackManager->SetBackState(type);
}

void StageDirectionManager::StartBossFight()
{
    hero->GetComponent<HeroControl>()->pauseShooting(true);
    warning->StartWarning();
}

Routine StageDirectionManager::ProcessStageStart()
{
    co_await NextUnpausedFrame();
    // `Awake` may have found no hero yet, so the search is repeated each unpaused frame until
    // there is one to place.
    while (!hero) {
        hero = Find<Hero>("Hero");
        co_await NextUnpausedFrame();
    }
    hero->StartFirstPos();

    // Waits a frame before the first look at the height, so the position is not read in the same
    // step as `StartFirstPos`.
    do {
        co_await NextUnpausedFrame();
    } while (hero->transform.Position().y < kFanfareY);
    cameraShake->ShakeOn(0);
    m_bgmPlayer->StartBGM();
}

Routine StageDirectionManager::ProcessStageExplain()
{
    co_await NextUnpausedFrame();
    StartBackDirection(StageBackManager::BACK_DESCENT);
}

Routine StageDirectionManager::NextUnpausedFrame()
{
    // Waits at least one frame even when nothing is paused, so a loop around it cannot spin within
    // a frame. Coming out of a pause, it returns on the first frame that finds `isPause` cleared.
    do {
        co_await NextFrame();
    } while (isPause);
}

} // namespace lf
