/*
 * Runs a two-form boss fight as a state machine that advances once per update, and only after
 * `StartBossFight`. `ProcessStep` acts on the current step and `Enter` changes it; some steps end
 * by `checkFrame`, others when the gauge is empty, the body is high enough or its explosion is
 * over. The manager hands patterns to the body and the head, which carry them out by themselves.
 * Both forms use the same `bossHp`, restarted for the second.
 */
#include "bosses/gatekeeper/Stage1BossManager.h"

#include "bosses/BossHP.h"
#include "bosses/gatekeeper/BossStage1Body.h"
#include "bosses/gatekeeper/BossStage1Head.h"
#include "bosses/gatekeeper/stage1BossNormal.h"
#include "core/EnvValue.h"
#include "core/GameManager.h"
#include "core/audio/BGMPlayer.h"
#include "core/camera/CameraShake.h"
#include "core/platform/AchievementID.h"
#include "core/platform/PlatformManager.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionUtil.h"
#include "engine/graphics/Renderer.h"
#include "player/Hero.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/ScoreUI.h"
#include "stage/StageDirectionManager.h"
#include "stage/backgrounds/StageBackManager.h"

namespace lf {
namespace {

constexpr float kGiantHp = 42000;
constexpr int kAttackFrames = 600;
constexpr int kHeadJoinsAt = 120;

} // namespace

void Stage1BossManager::Start()
{
    m_soulCountUI = Find<SoulCountUI>("SoulCount");
    scoreUI = Find<ScoreUI>("Score");
    m_bgmPlayer = Find<BGMPlayer>("BGMPlayer");
    stageDirectionManager = Find<StageDirectionManager>("StageDirection");
    cameraShake = Find<CameraShake>("GameManager");
    flash = Find<DirectionUtil>("flash");
    bossHp = Find<BossHP>("BossHP");
    gameManager = Find<GameManager>("GameManager");
    m_gameMode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
}

void Stage1BossManager::SpawnNormalBoss()
{
    if (!boss)
        boss = Instantiate<stage1BossNormal>(bossNormal);
    bossHp->StartProgress(EnvValue::STAGE_1_NORMAL_BOSS_HP);
}

void Stage1BossManager::StartBossFight()
{
    isStart = true;
    step = Step::FirstForm;
    // `SpawnNormalBoss` has to come first, since it creates `boss`.
    boss->SetStart();
    scoreUI->TurnOnScores();
}

void Stage1BossManager::ProcessManager()
{
    if (isPause || !isStart)
        return;
    ProcessStep();
    // The gauge is still empty from the first form during the transformation, so
    // `isSecondBossFight` is needed to tell the two defeats apart. The comparison relies on the
    // order of `Step`. Coming after `ProcessStep`, a defeat overrides a step entered in the same
    // update.
    if (isSecondBossFight && step >= Step::Rising && bossHp->IsDead())
        DefeatGiant();
}

void Stage1BossManager::ProcessStep()
{
    switch (step) {
    case Step::FirstForm:
        if (bossHp->IsDead())
            DefeatFirstForm();
        return;
    case Step::Transformation:
        ProcessTransformation();
        break;
    case Step::BeginCycle:
        m_body->SetPattern(BossStage1Body::kStream);
        Enter(Step::Rising);
        return;
    case Step::Rising:
        if (m_body->transform.Position().y >= BossStage1Body::kFightingHeight)
            BeginGiantFight();
        return;
    case Step::Stream:
        // Until then the head keeps its last pattern: from the second cycle on, it is still in the
        // `kSprinkle` of the spray before, through the rise and up to this frame.
        if (checkFrame == kHeadJoinsAt)
            m_head->SetPattern(BossStage1Head::kCircle);
        if (checkFrame >= kAttackFrames) {
            m_head->SetPattern(BossStage1Head::kRest);
            m_body->SetPattern(BossStage1Body::kWalls);
            Enter(Step::Walls);
        }
        break;
    case Step::Walls:
        if (checkFrame >= kAttackFrames) {
            m_head->SetPattern(BossStage1Head::kSprinkle);
            m_body->SetPattern(BossStage1Body::kSpray);
            Enter(Step::Spray);
        }
        break;
    case Step::Spray:
        if (checkFrame >= kAttackFrames)
            Enter(Step::BeginCycle);
        break;
    case Step::Exploding:
        if (m_body->IsExplosionEnd())
            RemoveGiant();
        return;
    case Step::Closing:
        ProcessClosing();
        break;
    case Step::Over:
        return;
    }
    // Only the timed steps get here.
    ++checkFrame;
}

// A timed step that calls this still reaches the increment in `ProcessStep`, so its successor
// starts at 1: `Walls` sees 1 to 600. `Stream` is entered from `Rising`, which returns early, and
// sees 0 first.
void Stage1BossManager::Enter(Step next)
{
    step = next;
    checkFrame = 0;
}

void Stage1BossManager::DefeatFirstForm()
{
    m_soulCountUI->SetAttackGauge(true);
    boss->DeadBoss();
    m_bgmPlayer->FadeOut();
    PlatformManager::Instance().UnlockAchievement(AchievementID::HellIsRoundTheCorner);
    Enter(Step::Transformation);
}

// The dying first form whites the screen out, and the scene is changed behind that.
void Stage1BossManager::ProcessTransformation()
{
    // The boss music also marks the change as done: while it plays, this block is skipped, though
    // the screen may stay white for many frames.
    if (flash->GetComponent<Renderer>()->material.color.a >= 1 && !m_bgmPlayer->IsPlayBossBGM()) {
        ChangeBackground(StageBackManager::BACK_HIDE_SCENERY);
        cameraShake->SetCamaera(0, 2.55f, -6.73f);
        m_bgmPlayer->StartBossBGM();
    }
    if (checkFrame > 300) {
        m_head = Instantiate<BossStage1Head>(bossHead);
        m_body = Instantiate<BossStage1Body>(bossBody);
        // `m_head` and `m_body` exist from here on, and the refilled gauge has to be in place
        // before `isSecondBossFight` lets an empty one count as the giant's defeat.
        bossHp->StartProgress(kGiantHp);
        isSecondBossFight = true;
        ChangeBackground(StageBackManager::BACK_BOSS);
        Enter(Step::BeginCycle);
    }
}

// Runs in every cycle, not just the first, so whatever is added here has to bear repeating.
void Stage1BossManager::BeginGiantFight()
{
    cameraShake->StartMoveCamera(0, {0, 1, -10}, 0.04f);
    SetGiantCollision(true);
    m_soulCountUI->SetAttackGauge(false);
    Enter(Step::Stream);
}

void Stage1BossManager::DefeatGiant()
{
    FindOfType<Hero>()->gameObject.SendMessage(Message::BossDeadInvincible);
    SetGiantCollision(false);
    m_body->DeadBoss();
    m_head->SetPattern(BossStage1Head::kWithdraw);
    m_bgmPlayer->BossBGMFadeOut();
    // Keeps `ProcessManager` from coming back here in each later update, as the gauge stays empty
    // and the steps that follow also lie beyond `Rising`.
    isSecondBossFight = false;
    m_soulCountUI->SetAttackGauge(true);
    Enter(Step::Exploding);
}

// The body goes at once, while the head only now begins its own death and destroys itself at the
// end of it.
void Stage1BossManager::RemoveGiant()
{
    PlatformManager::Instance().UnlockAchievement(AchievementID::DemonsOnEarth);
    m_head->DeadBoss();
    Destroy(m_body->gameObject);
    Enter(Step::Closing);
}

void Stage1BossManager::ProcessClosing()
{
    // Tested for equality so that the score is saved once; the count passes through every value
    // from 0.
    if (checkFrame == 240)
        scoreUI->SaveHighScore();
    if (checkFrame >= 400) {
        gameManager->StageEnd();
        Enter(Step::Over);
    }
}

void Stage1BossManager::SetGiantCollision(bool isEnable)
{
    m_body->SetCollision(isEnable);
    m_head->SetCollision(isEnable);
}

// In boss rush the scenery is left alone, while the camera, the music and the giant go on as
// usual.
void Stage1BossManager::ChangeBackground(int state)
{
    if (m_gameMode != EnvValue::GAME_MODE_BOSSRUSH)
        stageDirectionManager->StartBackDirection(state);
}

} // namespace lf
