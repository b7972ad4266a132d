#include "bosses/spider/Stage2BossManager.h"

#include "bosses/BossHP.h"
#include "bosses/backdrops/StageSpiderBossBack.h"
#include "bosses/forms/AwakenedForm.h"
#include "bosses/forms/NormalForm.h"
#include "core/EnvValue.h"
#include "core/platform/PlatformManager.h"
#include "player/hud/SoulCountUI.h"
#include "stage/StageDirectionManager.h"

namespace lf {

Stage2BossManager::Stage2BossManager()
    : StageBossManager({.normalHp = EnvValue::STAGE_3_NORMAL_BOSS_HP,
                        .awakenedHp = EnvValue::STAGE_3_AWAKE_BOSS_HP,
                        .achievement = AchievementID::LimbByLimb,
                        .closingFrames = 260})
{
}

void Stage2BossManager::SpawnNormalBoss()
{
    if (!IsBossRush())
        m_lair = Instantiate<StageSpiderBossBack>(m_bossBack);
    m_bossNormal->SpawnNormalBoss();
    bossHp->StartProgress(m_terms.normalHp);
    stageDirection->StartDirection(StageDirectionManager::DIRECTION_HIDE_CAVERN);
}

// The hero is made safe before the soul count stops draining.
void Stage2BossManager::DefeatAwakeBoss()
{
    StartBossDeadStep();
    m_bossAwake->DeadBoss();
    m_soulCountUI->SetAttackGauge(true);
    PlatformManager::Instance().UnlockAchievement(m_terms.achievement);
}

void Stage2BossManager::SpawnAWakeBoss()
{
    StageBossManager::SpawnAWakeBoss();
    if (m_lair)
        m_lair->StartBackScroll();
}

} // namespace lf
