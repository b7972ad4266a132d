#pragma once

#include "bosses/StageBossManager.h"

namespace lf {

class DirectionUtil;
class Stage5BossBack;

// Runs the fight against the snake, the last boss. It has music and scenery of its own in every mode,
// and ends not in the stage's result but in the credits.
class Stage5BossManager final : public StageBossManager {
public:
    Stage5BossManager();

    void SpawnNormalBoss() override;

    // What finishing the game earns, by the stored mode, hero, difficulty and continues.
    static std::vector<int> EarnedAchievements();
    static void ProcessAchievements();

private:
    void Start() override;
    void FadeOutNormalMusic() override;
    Routine Awaken() override;
    Routine EndStage() override;

    Routine FadeFlash(bool isIn);

    Ref<Stage5BossBack> m_stage5BossBack;
    Ref<DirectionUtil> m_flash;
};

} // namespace lf
