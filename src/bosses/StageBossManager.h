#pragma once

#include "bosses/BossBase.h"
#include "core/platform/AchievementID.h"

namespace lf {

class AwakenedForm;
class BossHP;
class CameraShake;
class NormalForm;
class StageDirectionManager;

// The course of the fights of stages 2 to 5: the normal form falls, the awakened form takes its place
// and falls too, and the stage ends. Its waits run on through a pause; only the awakening holds.
class StageBossManager : public BossBase {
public:
    Template bossAwakeObj;
    Template m_bossBack;

    void StartBossFight() final;

protected:
    struct Terms {
        float normalHp;
        float awakenedHp;
        int achievement; // an `AchievementID`
        // From the saving of the high score, four seconds after the final death.
        int closingFrames;
        // Of the awakened form's face above its origin, for the camera.
        float faceHeight = 0;
    };

    explicit StageBossManager(const Terms& terms) : m_terms(terms) {}

    // Makes the normal form, which waits out of sight for `SpawnNormalBoss`.
    void Start() override;

    virtual void FadeOutNormalMusic();
    virtual void SpawnAWakeBoss();
    // From the end of the camera's close-up to the start of the awakened form's fight.
    virtual Routine Awaken();
    virtual void DefeatAwakeBoss();
    virtual Routine EndStage();

    void ReturnCamera();

    const Terms m_terms;
    Ref<StageDirectionManager> stageDirection;
    Ref<NormalForm> m_bossNormal;
    Ref<AwakenedForm> m_bossAwake;
    Ref<BossHP> bossHp;

private:
    Routine ProcessManager();

    Ref<CameraShake> cameraShake;
    Vec3 spawnPos;
};

} // namespace lf
