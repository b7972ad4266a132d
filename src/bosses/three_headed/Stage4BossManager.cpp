#include "bosses/three_headed/Stage4BossManager.h"

#include "bosses/BossHP.h"
#include "bosses/forms/NormalForm.h"
#include "core/EnvValue.h"
#include "stage/StageDirectionManager.h"

namespace lf {

Stage4BossManager::Stage4BossManager()
    : StageBossManager({.normalHp = EnvValue::STAGE_4_NORMAL_BOSS_HP,
                        .awakenedHp = EnvValue::STAGE_4_AWAKE_BOSS_HP,
                        .achievement = AchievementID::StringsOfDeath,
                        .closingFrames = 160})
{
}

void Stage4BossManager::SpawnNormalBoss()
{
    if (!IsBossRush())
        Instantiate(m_bossBack);
    m_bossNormal->gameObject.SetActive(true);
    bossHp->StartProgress(m_terms.normalHp);
    stageDirection->StartDirection(StageDirectionManager::DIRECTION_HIDE_BACKGROUND);
}

} // namespace lf
