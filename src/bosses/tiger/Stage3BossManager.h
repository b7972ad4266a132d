#pragma once

#include "bosses/StageBossManager.h"

namespace lf {

// Runs the fight against the tiger, the boss of the second stage.
class Stage3BossManager final : public StageBossManager {
public:
    Stage3BossManager();

    // Changes the scenery while the doors are shut.
    void SetReady() override;
    void SpawnNormalBoss() override;

private:
    void DefeatAwakeBoss() override;
};

} // namespace lf
