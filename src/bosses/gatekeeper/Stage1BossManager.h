#pragma once

#include "core/BaseObject.h"

namespace lf {

class BGMPlayer;
class BossHP;
class BossStage1Body;
class BossStage1Head;
class CameraShake;
class DirectionUtil;
class GameManager;
class ScoreUI;
class SoulCountUI;
class StageDirectionManager;
class stage1BossNormal;

// Runs the fight against the gatekeeper, the boss of the first stage: its first form, then a giant's body
// and head, whose attacks it changes every ten seconds. Unlike the later managers it holds during a pause.
class Stage1BossManager final : public BaseObject {
public:
    Template bossNormal;
    Template bossHead;
    Template bossBody;

    // Called again, it only restarts the gauge.
    void SpawnNormalBoss();
    void StartBossFight();

private:
    enum class Step {
        FirstForm,
        Transformation,
        // The giant's cycle.
        BeginCycle,
        Rising,
        Stream,
        Walls,
        Spray,
        // Its end.
        Exploding,
        Closing,
        Over,
    };

    void Start() override;
    void Update() override { ProcessManager(); }

    void ProcessManager();
    void ProcessStep();
    void ProcessTransformation();
    void ProcessClosing();
    void DefeatFirstForm();
    void BeginGiantFight();
    void DefeatGiant();
    void RemoveGiant();
    void SetGiantCollision(bool isEnable);
    void ChangeBackground(int state);
    void Enter(Step next);

    Ref<SoulCountUI> m_soulCountUI;
    Ref<ScoreUI> scoreUI;
    Ref<BGMPlayer> m_bgmPlayer;
    Ref<StageDirectionManager> stageDirectionManager;
    Ref<CameraShake> cameraShake;
    Ref<DirectionUtil> flash;
    Ref<BossHP> bossHp;
    Ref<GameManager> gameManager;
    Ref<stage1BossNormal> boss;
    Ref<BossStage1Head> m_head;
    Ref<BossStage1Body> m_body;
    Step step = Step::FirstForm;
    int checkFrame = 0;
    bool isSecondBossFight = false;
    int m_gameMode = 0;
};

} // namespace lf
