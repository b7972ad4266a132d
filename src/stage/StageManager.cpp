/*
 * Steps through the opening of a stage as a small state machine in `Update`, then leaves the end
 * of the waves to a routine. The states only move forward: doors, hero, waves, playing.
 * `waitSpawn` is shared by the two timed states, so it is cleared between them. `StartWaves`
 * starts `ProcessSpawn`, which outlasts the machine and calls the boss.
 */
#include "stage/StageManager.h"

#include "bullets/BulletManager.h"
#include "core/EnvValue.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "player/hud/InGameUI.h"
#include "stage/StageDirectionManager.h"
#include "stage/waves/FieldPlayer.h"

namespace lf {
namespace {

constexpr int kDoorFrames = 80;
constexpr int kEntranceFrames = 300;
constexpr int kLastStageNum = 4;

} // namespace

void StageManager::Start()
{
    if (CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE) == EnvValue::GAME_MODE_BOSSRUSH) {
        SetEnabled(false);
        return;
    }

    stageDirection = Find<StageDirectionManager>("StageDirection");
    bulletManager = Find<BulletManager>("GameManager");
    ingameUI = Find<InGameUI>("InGameUI");
    m_fieldPlayer = GetComponent<FieldPlayer>();
    stageNum = CustomPlayerPrefs::GetInt(PrefKey::STAGENUM);
    m_testBossFIght = CustomPlayerPrefs::GetInt(PrefKey::BOSSFIGHT);
    m_isSpawnStop = ActiveSceneName() == "EnemyTool";

    m_isLoadObjectEnd = stageNum != 0;
    if (!m_isLoadObjectEnd)
        gameObject.SetActive(false);
}

void StageManager::Update()
{
    // Nothing is counted while any of these holds, so the waits are in frames of actual play.
    if (isPause || !m_isLoadObjectEnd || !EnvValue::LOADING_END || !m_fieldPlayer->IsLoadEnd())
        return;

    switch (stageState) {
    case State::OpenDoors:
        if (ingameUI->GetIngameUIState() == InGameUI::CLOSE_DOOR) {
            ingameUI->MoveBackUI(InGameUI::kDoorsOpen, 0.01f);
            stageState = State::AwaitHero;
        }
        break;
    case State::AwaitHero:
        // Counted before the comparison, so the hero is called on the 81st pass.
        if (++waitSpawn > kDoorFrames) {
            stageDirection->StartDirection(StageDirectionManager::DIRECTION_STAGE_START);
            waitSpawn = 0;
            stageState = State::AwaitWaves;
        }
        break;
    case State::AwaitWaves:
        // Goes straight to playing without `StartWaves`, so neither waves nor a boss fight are
        // started from here.
        if (stageNum > kLastStageNum || m_isSpawnStop) {
            // Counted after the comparison, so the waves start on the 302nd pass through this
            // state.
            stageState = State::Playing;
        } else if (waitSpawn++ > kEntranceFrames) {
            StartWaves();
            stageState = State::Playing;
        }
        break;
    case State::Playing:
        break;
    }
}

void StageManager::StartWaves()
{
    // Any other value leaves the field alone. With 1, `ProcessSpawn` takes the waves as over from
    // the start and goes on to the boss once the screen is clear.
    if (m_testBossFIght == 0)
        m_fieldPlayer->RestartField(CustomPlayerPrefs::GetInt(PrefKey::STAGENUM) + 1, 0);
    StartRoutine(ProcessSpawn());
}

Routine StageManager::ProcessSpawn()
{
    const auto areWavesOver = [this] { return m_fieldPlayer->IsEndSpawn() || m_testBossFIght == 1; };
    do {
        // The order of the tests matters: `IsClearScreen` counts its calls, and it is reached only
        // when the game runs and the waves are over. The boss therefore comes no sooner than 60
        // such frames later.
        co_await NextFrame();
    } while (isPause || !areWavesOver() || !IsClearScreen());

    bulletManager->HideBullet(0);
    stageDirection->StartBossFight();
}

} // namespace lf
