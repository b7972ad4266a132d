#pragma once

#include "core/BaseObject.h"

namespace lf {

class InGameUI;
class Stage2BossNormal;
class StageDirectionManager;
class stage1BossTrans;

// Stands in for a stage's flow where an older boss is tried out on an empty field: once the field has
// loaded it opens the doors and calls the ship in, then puts the boss through its paces. The jointed
// gatekeeper is walked through its moves, the spider brought in, set fighting and at last killed.
class LegacyBossStage final : public BaseObject {
public:
    static constexpr int kDoorFrames = 80;
    static constexpr int kEntranceFrames = 120;
    // The jointed gatekeeper's moves are this far apart.
    static constexpr int kMoveFrames = 180;

    Ref<stage1BossTrans> trans;
    Ref<Stage2BossNormal> spider;
    // Frames of fighting until the spider dies.
    int spiderLifeFrames = 1500;

    // Once the ship is in.
    bool IsBossOn() const { return m_step == Step::Boss; }

private:
    enum class Step { Loading, Doors, Hero, Boss };

    void Start() override;
    void Update() override;
    void DirectBoss();

    Ref<InGameUI> ingameUI;
    Ref<StageDirectionManager> stageDirection;
    Step m_step = Step::Loading;
    int m_frame = 0;
};

} // namespace lf
