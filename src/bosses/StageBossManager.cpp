/*
 * Drives a two-form boss fight from one routine, which moves on by watching the shared gauge and
 * the life of the normal form's object. Each form is told to die from here but plays out its own
 * death, so the routine waits for the first object to vanish before it makes the second. The
 * virtual steps between the waits let a stage put in its own scenes. Start must have run before
 * StartBossFight, which uses the form made there.
 */
#include "bosses/StageBossManager.h"

#include "bosses/BossHP.h"
#include "bosses/Waits.h"
#include "bosses/forms/AwakenedForm.h"
#include "bosses/forms/NormalForm.h"
#include "core/GameManager.h"
#include "core/audio/BGMPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/platform/PlatformManager.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/ScoreUI.h"
#include "stage/StageDirectionManager.h"

namespace lf {
namespace {

constexpr int kCloseUpFrames = 121;
constexpr int kRefillFrames = 121;
constexpr int kFramesToHighScore = 241;
constexpr float kCloseUpDepth = -3;
constexpr Vec3 kPlayingCamera{0, 1, -10};

} // namespace

void StageBossManager::Start()
{
    InitBossBase();
    m_bossNormal = Instantiate<NormalForm>(bossNormalObj);
    bossHp = Find<BossHP>("BossHP");
    cameraShake = Find<CameraShake>("GameManager");
    stageDirection = Find<StageDirectionManager>("StageDirection");
}

void StageBossManager::StartBossFight()
{
    m_bossNormal->StartBossFight();
    StartRoutine(ProcessManager());
}

Routine StageBossManager::ProcessManager()
{
    const auto gaugeIsEmpty = [this] { return bossHp->IsDead(); };

    co_await Until(gaugeIsEmpty);
    m_soulCountUI->SetAttackGauge(true);
    FadeOutNormalMusic();
    m_bossNormal->DeadBoss();
    // Kept now, because the form has destroyed its object by the time the awakened one is placed
    // here.
    spawnPos = m_bossNormal->transform.Position();

    // A form made during a pause would never hear of it, and would open fire under the menu.
    co_await Until([this] { return !m_bossNormal && !isPause; });
    SpawnAWakeBoss();
    co_await Frames(kCloseUpFrames);
    co_await Awaken();
    m_bossAwake->StartBossFight();
    m_soulCountUI->SetAttackGauge(false);

    // Both forms share one gauge, so it must be refilled by now; were it still empty, the awakened
    // form would be defeated in the next frame.
    co_await Until(gaugeIsEmpty);
    DefeatAwakeBoss();
    co_await Frames(kFramesToHighScore);
    scoreUI->SaveHighScore();
    co_await Frames(m_terms.closingFrames);
    co_await EndStage();
}

void StageBossManager::FadeOutNormalMusic()
{
    m_bgmPlayer->FadeOut();
}

void StageBossManager::SpawnAWakeBoss()
{
    m_bossAwake = Instantiate<AwakenedForm>(bossAwakeObj, spawnPos);
    // A form at height 3 with a faceHeight of 0.5 is viewed from height 3.5, at depth -3 instead
    // of -10.
    cameraShake->StartMoveCamera(0, {spawnPos.x, spawnPos.y + m_terms.faceHeight, kCloseUpDepth}, 0.05f);
    m_bgmPlayer->StartBossBGM();
}

Routine StageBossManager::Awaken()
{
    ReturnCamera();
    bossHp->StartProgress(m_terms.awakenedHp);
    co_await Frames(kRefillFrames);
}

void StageBossManager::ReturnCamera()
{
    cameraShake->StartMoveCamera(0, kPlayingCamera, 0.02f);
}

void StageBossManager::DefeatAwakeBoss()
{
    m_soulCountUI->SetAttackGauge(true);
    StartBossDeadStep();
    m_bossAwake->DeadBoss();
    PlatformManager::Instance().UnlockAchievement(m_terms.achievement);
}

Routine StageBossManager::EndStage()
{
    m_gameManager->StageEnd();
    co_return;
}

} // namespace lf
