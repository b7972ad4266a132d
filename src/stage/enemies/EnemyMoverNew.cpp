/*
 * Works through the queue one waypoint at a time. Update picks the next one and counts its wait,
 * while a coroutine started by BeginLeg moves the object; they meet in `isStartMove`, which
 * StepLeg clears on arrival, and in `moveDistance`, the progress from 0 to 1. A drift is
 * different: it chains random legs and counts its frames while they fly. Legs that run at the same
 * time step the same progress, so two at once fly at double speed.
 */
#include "stage/enemies/EnemyMoverNew.h"

#include "engine/base/Random.h"
#include "stage/enemies/EnemyBase.h"

namespace lf {
namespace {

// A slowing leg keeps its last speed above this, so that it always arrives.
constexpr float kSlowestSpeed = 0.001f;
constexpr float kDriftReach = 0.3f;

// A path has to end beyond these lines for its enemy to be recycled: 110 per cent across gives x =
// 5.69 and counts, 105 gives 5.215 and does not.
bool IsOffField(Vec3 position)
{
    return position.x < -5.6f || position.x > 5.6f || position.y < -5 || position.y > 6.5f;
}

} // namespace

void EnemyMoverNew::InitMove()
{
    moveInfoList.clear();
    moveIndex = 0;
    moveStep = Step::Begin;
    nowMoveInfo = {};
    nowWaitCount = 0;
    moveDistance = 0;
    isStartMove = false;
    isRandMove = false;
    m_isDriftEnded = false;
}

void EnemyMoverNew::AddMove(Vec3 pos, float speed, int wait, float upspeed)
{
    moveInfoList.push_back({.pos = pos, .speed = speed, .waitFrame = wait, .upSpeed = upspeed});
}

void EnemyMoverNew::AddMove(float xPer, float yPer, float speed, int wait, float upspeed)
{
    // 50 per cent each way gives (-0.01, 0.93).
    AddMovePos(xPer / 100 * SCREEN_WIDHT + SCREEN_START_X, yPer / 100 * SCREEN_HEIGHT + SCREEN_START_Y, speed,
               wait, upspeed);
}

void EnemyMoverNew::AddMovePos(float posX, float posY, float speed, int wait, float upspeed)
{
    AddMove(Vec3(posX, posY, 0), speed, wait, upspeed);
}

void EnemyMoverNew::AddRandMove(int frame)
{
    // The speed is drawn once for the whole drift, so its legs last between about 33 and 100
    // frames each.
    moveInfoList.push_back(
        {.pos = {}, .speed = Random::Float(0.01f, 0.03f), .waitFrame = frame, .isRandMove = true});
}

void EnemyMoverNew::StopMove()
{
    m_isStart = false;
    isStartMove = false;
    isRandMove = false;
    moveStep = Step::Stopped;
}

bool EnemyMoverNew::IsMoveEnd() const
{
    return moveIndex >= std::ssize(moveInfoList) && !isStartMove;
}

void EnemyMoverNew::SetMoveInfo(SMoveInfo moveInfo)
{
    if (moveInfo.isRandMove)
        SetRandMoveInfo();
    else
        BeginLeg(moveInfo.pos);
}

void EnemyMoverNew::SetRandMoveInfo()
{
    Vec2 target = transform.Position();
    target.x += Random::Float(-kDriftReach, kDriftReach);
    target.y += Random::Float(-kDriftReach, kDriftReach);
    isRandMove = true;
    BeginLeg(target);
}

void EnemyMoverNew::Start()
{
    moveIndex = 0;
    nowWaitCount = 0;
    moveStep = Step::Begin;
    goalPosVec.z = transform.Position().z;
}

void EnemyMoverNew::Update()
{
    if (!isPause && m_isStart)
        ProcessMove();
}

void EnemyMoverNew::ProcessMove()
{
    if (moveInfoList.empty()) {
        // An enemy that has been given no path is left alone, even at its parking place, which is
        // off the field.
        if (m_isDriftEnded)
            RecycleIfOffField();
        return;
    }

    if (moveIndex >= std::ssize(moveInfoList)) {
        RecycleIfOffField();
    } else if (moveStep == Step::Begin) {
        nowMoveInfo = moveInfoList[static_cast<std::size_t>(moveIndex)];
        SetMoveInfo(nowMoveInfo);
        moveStep = Step::Running;
    } else if (isRandMove) {
        ProcessDrift();
    } else if (!isStartMove && nowWaitCount++ >= nowMoveInfo.waitFrame) {
        // The count starts on arrival: a wait of 0 moves on at the first check, a wait of 2 at the
        // third.
        MoveOn();
    }
}

void EnemyMoverNew::ProcessDrift()
{
    // With no waypoint left to fetch it back, a stray would keep the boss waiting for ever.
    const bool isLast = moveIndex + 1 == std::ssize(moveInfoList);
    if (isLast && RecycleIfOffField())
        return;

    if (moveDistance >= 1) {
        SetRandMoveInfo();
    } else if (nowWaitCount++ >= nowMoveInfo.waitFrame) {
        // The unfinished leg runs on, and will help to fly the next one.
        MoveOn();
        isRandMove = false;
        if (isLast) {
            InitMove();
            // The step still to come interpolates at progress 0, so without this it would throw
            // the object back to the start of its last leg.
            nowPosVec = transform.Position();
            // Its last leg still runs this frame and may carry it over the edge.
            m_isDriftEnded = true;
        }
    }
}

void EnemyMoverNew::MoveOn()
{
    nowMoveInfo = {};
    ++moveIndex;
    nowWaitCount = 0;
    moveStep = Step::Begin;
}

bool EnemyMoverNew::RecycleIfOffField()
{
    if (isBoss || !IsOffField(transform.Position()))
        return false;
    const Ref<EnemyBase> enemy = GetComponent<EnemyBase>();
    if (!enemy || enemy->isBoss)
        return false;
    enemy->Init();
    return true;
}

void EnemyMoverNew::BeginLeg(Vec2 target)
{
    nowPosVec = transform.Position();
    targetPosVec = target;
    moveDistance = 0;
    isStartMove = true;
    StartRoutine(ProcessMover());
}

Routine EnemyMoverNew::ProcessMover()
{
    do {
        co_await NextFrame();
        if (!isPause)
            StepLeg();
    } while (isStartMove);
}

void EnemyMoverNew::StepLeg()
{
    // Another leg may have finished the shared progress already; with both ends on the target, the
    // Lerp below lands there at any value.
    if (moveDistance > 1)
        LandOnTarget();
    goalPosVec = {Lerp(nowPosVec, targetPosVec, moveDistance), goalPosVec.z};
    transform.SetPosition(goalPosVec);

    // When braking would go too low the last speed is simply kept, so a constant 0.001 also works.
    if (const float speed = nowMoveInfo.speed + nowMoveInfo.upSpeed; speed > kSlowestSpeed)
        nowMoveInfo.speed = speed;
    moveDistance += nowMoveInfo.speed;

    if (moveDistance > 1) {
        LandOnTarget();
        isStartMove = false;
    }
}

void EnemyMoverNew::LandOnTarget()
{
    nowPosVec = targetPosVec;
    transform.SetXY(targetPosVec);
}

} // namespace lf
