#pragma once

#include "core/Pausable.h"

#include <vector>

namespace lf {

// Flies an enemy, a boss form or a satellite along a queue of waypoints, in straight legs with a wait
// after each. An ordinary enemy whose path ends off the field goes back to its pool.
//
// A speed is the fraction of the leg covered per frame, and `upspeed` is added to it every frame. The
// leg after a drift is flown at double speed: that is how enemies dart away.
class EnemyMoverNew : public Pausable {
public:
    struct SMoveInfo {
        Vec3 pos; // z is not used
        float speed = 0;
        int waitFrame = 0; // after arriving; for a drift, its length
        float upSpeed = 0;
        bool isRandMove = false;
    };

    // The play field, which waypoints in per cent refer to.
    static constexpr float SCREEN_START_X = -4.76f;
    static constexpr float SCREEN_START_Y = -4.47f;
    static constexpr float SCREEN_WIDHT = 9.5f;
    static constexpr float SCREEN_HEIGHT = 10.8f;

    // Never sent back to a pool.
    bool isBoss = false;

    // Empties the queue. It does not restart a stopped mover.
    void InitMove();
    void AddMove(Vec3 pos, float speed, int wait, float upspeed);
    // In per cent of the field from its bottom left.
    void AddMove(float xPer, float yPer, float speed, int wait, float upspeed);
    void AddMovePos(float posX, float posY, float speed, int wait, float upspeed);
    // Wanders in short random legs for that many frames. A drift that ends the queue also empties it.
    void AddRandMove(int frame);
    // For good; a leg under way makes one more step.
    void StopMove();
    bool IsMoveEnd() const;
    const std::vector<SMoveInfo>& Waypoints() const { return moveInfoList; }

    // Each begins a leg from where the object stands, beside any leg that is still running.
    void SetMoveInfo(SMoveInfo moveInfo);
    void SetRandMoveInfo();

    static float GetLinear(float from, float to, float t) { return Lerp(from, to, t); }

protected:
    void Start() override;
    void Update() override;

private:
    enum class Step { Stopped = -1, Begin = 0, Running = 1 };

    void ProcessMove();
    void ProcessDrift();
    void MoveOn();
    bool RecycleIfOffField();

    void BeginLeg(Vec2 target);
    Routine ProcessMover();
    void StepLeg();
    void LandOnTarget();

    std::vector<SMoveInfo> moveInfoList;
    int moveIndex = 0;
    Step moveStep = Step::Begin;
    SMoveInfo nowMoveInfo; // its speed is the live one
    int nowWaitCount = 0;
    Vec2 nowPosVec;
    Vec2 targetPosVec;
    Vec3 goalPosVec; // where the last step put it; z is its depth at the first activation
    float moveDistance = 0;
    bool isStartMove = false;
    bool isRandMove = false; // the current waypoint is a drift
    bool m_isStart = true;
    bool m_isDriftEnded = false; // a final drift has emptied the queue
};

} // namespace lf
