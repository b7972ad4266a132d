#include "bosses/tiger/Stage3BossManager.h"

#include "bosses/BossHP.h"
#include "bosses/forms/AwakenedForm.h"
#include "bosses/forms/NormalForm.h"
#include "core/EnvValue.h"
#include "core/audio/BGMPlayer.h"
#include "core/platform/PlatformManager.h"
#include "player/hud/SoulCountUI.h"
#include "stage/StageDirectionManager.h"

namespace lf {

Stage3BossManager::Stage3BossManager()
    : StageBossManager({.normalHp = EnvValue::STAGE_2_NORMAL_BOSS_HP,
                        .awakenedHp = EnvValue::STAGE_2_AWAKE_BOSS_HP,
                        .achievement = AchievementID::TamingTheTiger,
                        .closingFrames = 260})
{
}

void Stage3BossManager::SetReady()
{
    if (IsBossRush())
        return;
    Instantiate(m_bossBack);
    stageDirection->StartDirection(StageDirectionManager::DIRECTION_HIDE_BACKGROUND);
}

void Stage3BossManager::SpawnNormalBoss()
{
    m_bossNormal->SpawnNormalBoss();
    bossHp->StartProgress(m_terms.normalHp);
}

// Also fades the stage music once more, which the boss music had only paused.
void Stage3BossManager::DefeatAwakeBoss()
{
    m_soulCountUI->SetAttackGauge(true);
    StartBossDeadStep();
    m_bossAwake->DeadBoss();
    m_bgmPlayer->FadeOut();
    PlatformManager::Instance().UnlockAchievement(m_terms.achievement);
}

} // namespace lf
