#pragma once

#include "bosses/StageBossManager.h"

namespace lf {

// Runs the fight against the three-headed boss of the fourth stage.
class Stage4BossManager final : public StageBossManager {
public:
    Stage4BossManager();

    // It has no entrance: it is simply there when the doors open.
    void SpawnNormalBoss() override;
};

} // namespace lf
