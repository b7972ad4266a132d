/*
 * Steps a small state machine once per unpaused frame. Each change of step puts m_frame back to 0,
 * so every wait is measured from the entry to its step. trans and spider are both optional, and
 * each is driven only if it is set. The last step has no exit: it hands each frame to DirectBoss
 * while the count goes on rising.
 */
#include "bosses/legacy/LegacyBossStage.h"

#include "bosses/legacy/Stage2BossNormal.h"
#include "bosses/legacy/stage1BossTrans.h"
#include "core/EnvValue.h"
#include "player/hud/InGameUI.h"
#include "stage/StageDirectionManager.h"

namespace lf {

void LegacyBossStage::Start()
{
    ingameUI = Find<InGameUI>("InGameUI");
    stageDirection = Find<StageDirectionManager>("StageDirection");
}

void LegacyBossStage::Update()
{
    if (isPause)
        return;
    ++m_frame;
    switch (m_step) {
    case Step::Loading:
        // This step waits on a condition, not a count; without an ingameUI the stage stays here.
        if (EnvValue::LOADING_END && ingameUI && ingameUI->GetIngameUIState() == InGameUI::CLOSE_DOOR) {
            ingameUI->MoveBackUI(InGameUI::kDoorsOpen, 0.01f);
            m_step = Step::Doors;
            m_frame = 0;
        }
        return;
    case Step::Doors:
        if (m_frame >= kDoorFrames) {
            if (stageDirection)
                stageDirection->StartDirection(StageDirectionManager::DIRECTION_STAGE_START);
            if (spider)
                spider->SpawnNormalBoss();
            if (trans) {
                trans->ShowPic();
                trans->SetState(stage1BossTrans::STATE_FIRST_MOVE);
            }
            m_step = Step::Hero;
            m_frame = 0;
        }
        return;
    case Step::Hero:
        if (m_frame >= kEntranceFrames) {
            if (spider)
                spider->StartBossFight();
            m_step = Step::Boss;
            m_frame = 0;
        }
        return;
    case Step::Boss:
        return DirectBoss();
    }
}

void LegacyBossStage::DirectBoss()
{
    // The gatekeeper gets a sweep in the middle of each span and a move at its end. Counting from
    // 1, frame 90 starts the sweep, 180 gives 1 % 2 and so the first move, 270 sweeps again and
    // 360 gives the attack move.
    if (trans && m_frame % kMoveFrames == 0) {
        const int next = m_frame / kMoveFrames % 2 == 0 ? stage1BossTrans::STATE_ATTACK_MOVE
                                                        : stage1BossTrans::STATE_FIRST_MOVE;
        trans->SetState(next);
    } else if (trans && m_frame % kMoveFrames == kMoveFrames / 2) {
        trans->SetState(stage1BossTrans::STATE_HEAD_SWEEP);
    }
    // The count passes each value once, so equality makes a single call; a life of 0 never
    // matches, because the first frame seen here is 1.
    if (spider && m_frame == spiderLifeFrames)
        spider->DeadBoss();
}

} // namespace lf
