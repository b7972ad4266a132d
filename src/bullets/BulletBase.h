#pragma once

#include "bullets/HostileBullet.h"

#include <array>
#include <span>

namespace lf {

// The enemy bullet of the first stage: up to three stages of motion, with speeds in units per frame.
// Take one from `BulletManager::GetBullet`, give it a size, its stages and then their turns, and shoot
// it. Sizes and accelerations stay with a bullet until they are set again.
class BulletBase final : public HostileBullet {
public:
    static constexpr int BULLET_TYPE_DIR = lf::BULLET_TYPE_DIR;
    static constexpr int BULLET_TYPE_TARGET = lf::BULLET_TYPE_TARGET;
    static constexpr int BULLET_TYPE_CIRCLE = lf::BULLET_TYPE_CIRCLE;
    static constexpr int BULLET_TYPE_CHANGE_SPEED = lf::BULLET_TYPE_CHANGE_SPEED;

    struct SBulletInfo {
        int dir = 0; // degrees; of an aimed stage, beside the aim
        float speed = 0;
        float addSpeed = 0;
        int bulletType = BULLET_TYPE_DIR;
        int picType = BULLET_BASE_PIC_PLAIN; // only the first stage's is drawn
        int transTime = 0;                   // frames until the next stage
        // The turn per frame, kept with its stage: `addValue`, `addValue2` and `addValue3` below.
        float addValue = 0;

        void Clear()
        {
            dir = 0;
            speed = 0;
        }
    };

    explicit BulletBase(Battlefield& field);

    // Stays active when it ends, ready to fly its first stage again.
    bool isLoop = false;
    // Flies straight on, unseen and harmless, until it ends.
    bool isEliAttackMove = false;

    void SetBulletInfo(int type, int pic, int bulletDir, float bulletSpeed);
    void SetBulletInfo2(int type, int pic, int bulletDir, float bulletSpeed, int transTime, int type2,
                        int pic2, int bulletDir2, float bulletSpeed2);
    void SetBulletInfo3(int type, int pic, int bulletDir, float bulletSpeed, int transTime, int type2,
                        int pic2, int bulletDir2, float bulletSpeed2, int transTime2, int type3, int pic3,
                        int bulletDir3, float bulletSpeed3);
    // After the stages, whose set-up clears the turns.
    void SetAddDir(float dir1, float dir2, float dir3);
    // The first size serves all stages.
    void SetSize(float bulletSize1, float bulletSize2, float bulletSize3);
    // `stage` counts from 0.
    void SetAddSpeed(int stage, float addSpeed);
    void StartShoot(Vec3 startPosVec);

    // It turns into a soul and a kill score in its next step.
    void HideBullet();
    // One ended by a hit stays active for a few more frames.
    void EndBullet(bool isHit);
    bool IsEndBullet() const { return isEnd; }
    // Draws lots for the ship to aim at: true means the co-op ship.
    bool IsTargetToHero() const;
    void Init();
    // Every cleared bullet leaves a soul, whatever its shooter asks.
    void EnableSpawnSoul() {}
    void DisalbeSpawnSoul() {}

    void Update() override;

    // Aiming the first stage and accelerating change them in flight.
    std::span<const SBulletInfo> Stages() const { return std::span(m_stages).first(m_stageCount); }
    float Size() const { return size1; }

    // The stages by their own names. They are kept in an array, so that one stage's frame step serves
    // all three.
    const SBulletInfo& bulletInfo1() const { return m_stages[0]; }
    const SBulletInfo& bulletInfo2() const { return m_stages[1]; }
    const SBulletInfo& bulletInfo3() const { return m_stages[2]; }
    float addValue() const { return m_stages[0].addValue; }
    float addValue2() const { return m_stages[1].addValue; }
    float addValue3() const { return m_stages[2].addValue; }
    // 0 for one stage, 1 for two, 2 for three.
    int transType() const { return m_stageCount - 1; }
    // Whether the first hand-over, and the second, have come.
    bool isTrans() const { return m_stage >= 1; }
    bool isTrans2() const { return m_stage >= 2; }
    Vec3 posVec() const { return Position(); }
    Vec3 nextPosVec() const { return {m_nextPosVec, 0}; }

private:
    void SetStage(int stage, int type, int pic, int dir, float speed);
    void ProcessHideBullet();
    void ProcessMoveBullet();
    void ProcessMoveBullet2();
    void ProcessMoveBullet3();
    void WaitUnActive();

    void WorkStage();
    void Turn(const SBulletInfo& stage);
    void HeadAlong(const SBulletInfo& stage);
    void EnterStage(int stage);
    float Aim(const SBulletInfo& stage) const;
    void PointArrow(float dir);

    bool isStart = false;
    bool isEnd = false;
    bool isHideBullet = false;
    bool isWaitUnActive = false;
    bool m_hasAimed = false;
    int waitUnActiveCount = 0;
    int m_stageCount = 1;
    int m_stage = 0;
    // Frames in the stage that flies now. One count serves where a three-stage bullet might keep one
    // per hand-over (a second count, `transCount2`), since only one stage ever counts at a time.
    int transCount = 0;
    float addDir = 0;       // the turn gathered in this stage
    float beforeAddDir = 0; // how much of it the step has taken up
    float arrowDir = 0;
    float size1 = 0;
    float size2 = 0; // kept, but all stages are drawn at `size1`
    float size3 = 0;
    std::array<SBulletInfo, 3> m_stages;
};

} // namespace lf
