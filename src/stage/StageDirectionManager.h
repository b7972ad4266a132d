#pragma once

#include "core/Pausable.h"

namespace lf {

class BGMPlayer;
class CameraShake;
class Hero;
class StageBackManager;
class WarningDirection;

// Stages the play scene: puts up the stage's background, brings the hero on, changes the scenery and
// calls the boss. Boss rush has no stage background, and what concerns one is skipped there.
class StageDirectionManager final : public Pausable {
public:
    static constexpr int DIRECTION_STAGE_START = 0;
    static constexpr int DIRECTION_STAGE1_DESCENT = 1;
    // For the bosses that bring their own background: the spider, and the three others.
    static constexpr int DIRECTION_HIDE_CAVERN = 2;
    static constexpr int DIRECTION_HIDE_BACKGROUND = 3;

    // The names do not follow the order of the stages.
    Template stage1Back;                // stage 1
    Template Stage4Back;                // stage 2
    Template stage2Back, stage2BackSub; // stage 3
    Template Stage4BackField;           // stage 4
    Template stage5Back;                // stage 5
    Ref<BGMPlayer> m_bgmPlayer;

    void StartDirection(int index);
    // Passes a state to the background of stage 1.
    void StartBackDirection(int type);
    void StartBossFight();

    void ShowDirection() {}
    void HideDirection() {}
    void StartStageExplain() {}

private:
    void Awake() override;
    void Start() override;

    Routine ProcessStageStart();
    Routine ProcessStageExplain();
    Routine NextUnpausedFrame();

    Ref<GameObject> m_background;
    Ref<GameObject> m_cavern, m_cavernSub;
    Ref<StageBackManager> stage1BackManager;
    Ref<Hero> hero;
    Ref<CameraShake> cameraShake;
    Ref<WarningDirection> warning;
};

} // namespace lf
