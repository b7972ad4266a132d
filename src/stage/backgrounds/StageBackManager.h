#pragma once

#include "core/Pausable.h"

#include <array>

namespace lf {

class BackObject;
class BackRoad;
class DirectionUtil;
class SoulCountUI;
class Stage1BossBack;
class StageBackMover;

// The scenery of stage 1: a night sky that parts to show the town below, and at last the boss's gate.
// Its children are "BackStar_1", "BackStar_2", "Stage1BossBack" and the group "cloud0", which holds
// "CloudBack0" to "CloudBack2".
class StageBackManager final : public Pausable {
public:
    static constexpr int BACK_HIDE_STARS = 0;
    static constexpr int BACK_BOSS = 1;
    // Holds the soul count until the town's second set piece sets out.
    static constexpr int BACK_DESCENT = 2;
    static constexpr int BACK_HIDE_SCENERY = 3;
    static constexpr int BACK_HIDE_BOSS_FLOOR = 5;

    Template stage1Back; // the ground
    Template stage1Object0, stage1Object1;

    void SetBackState(int backState);

private:
    // What `state` holds from the parting of the clouds until the second set piece.
    static constexpr int kOverTown = 3;

    void Awake() override;
    void Start() override;

    void StartDescent();
    Routine ProcessIntroBack();
    Routine ProcessSubBackObject();

    Ref<StageBackMover> normalBack;
    std::array<Ref<BackRoad>, 2> m_stars;
    std::array<Ref<BackRoad>, 3> m_clouds;
    std::array<Ref<BackObject>, 2> m_setPieces;
    Ref<DirectionUtil> cloudChange;
    Ref<Stage1BossBack> bossBack;
    Ref<SoulCountUI> m_soulCountUI;
    int state = 0;
};

} // namespace lf
