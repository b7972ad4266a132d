#pragma once

#include "bosses/StageBossManager.h"

namespace lf {

class StageSpiderBossBack;

// Runs the fight against the spider, the boss of the third stage.
class Stage2BossManager final : public StageBossManager {
public:
    Stage2BossManager();

    void SpawnNormalBoss() override;

private:
    void SpawnAWakeBoss() override;
    void DefeatAwakeBoss() override;

    // Absent in boss rush, which has its own scenery.
    Ref<StageSpiderBossBack> m_lair;
};

} // namespace lf
