/*
 * Runs a kill's number as a routine of 61 steps, one per frame: the first step fixes scale and
 * starting point, and each step then drifts, counts and fades. `SpawnScoreEnemyDead` sets the
 * value and starts the routine; `InitNumber` hides the object and clears the flags for the next
 * use. All progress lives in the fields, not in the routine.
 */
#include "scoring/ScoreDeadEnemy.h"

#include "core/Util.h"
#include "engine/base/Random.h"
#include "player/Hero.h"
#include "scoring/PopUpField.h"
#include "scoring/digits/NumberRender.h"

namespace lf {
namespace {

constexpr int kMostPoints = 999'999;
constexpr int kPointsCountedIn = 30;
constexpr int kLastFrame = 60;
constexpr float kDriftSpeed = 0.005f;
// It holds, then fades over the last of its steps.
constexpr float kFadingFrames = 25;

} // namespace

void ScoreDeadEnemy::SpawnScoreEnemyDead(Vec3 pos, int num)
{
    gameObject.SetActive(true);
    transform.SetPosition(pos);
    isStart = true;
    SetNumber(num);
    // If a showing is still running, this routine joins it on the same fields, so the steps
    // double. `isNumSet` is still true then, which keeps the old position.
    StartRoutine(ProcessMove());
}

void ScoreDeadEnemy::SetNumber(int num)
{
    targetNum = std::min(num, kMostPoints);
    // 500 starts from 470; anything up to 30 starts from 0.
    number = std::max(targetNum - kPointsCountedIn, 0);
}

void ScoreDeadEnemy::InitNumber()
{
    // Angles from 20 to 160 degrees have a positive sine, so the number drifts upwards whichever
    // is drawn.
    dir = Random::Below(20, 160);
    isStart = false;
    isNumSet = false;
    enableFrame = 0;
    gameObject.SetActive(false);
}

void ScoreDeadEnemy::Start()
{
    player = Find<Hero>("Hero");
    scoreNumber = FindChild<NumberRender>("NumberRender");
    InitNumber();
}

Routine ScoreDeadEnemy::ProcessMove()
{
    while (isStart) {
        co_await NextFrame();
        const Vec3 heading(Util::GetCosValue(dir), Util::GetSinValue(dir), 0);
        const bool begins = !isNumSet;
        if (begins)
            BeginShowing();
        // Counting on steps 0, 2, 4 and so on makes the thirtieth increment on step 58, so the
        // full value stands before the end at step 60.
        if (enableFrame % 2 == 0) {
            number = std::min(number + 1, targetNum);
            scoreNumber->SetNumber(number);
        }
        // Done after the first digits are set, with the whole flight as reach: 61 steps of 0.005
        // make 0.305 units.
        if (begins)
            scoreNumber->FlyWithin(kPopUpField, kDriftSpeed * (kLastFrame + 1));
        posVec += heading * kDriftSpeed;
        transform.SetLocalPosition(posVec);
        // Opaque up to step 36, where 25 / 25 is 1; step 37 gives 0.96 and the last one 0.04.
        scoreNumber->SetFade(
            std::clamp(static_cast<float>(kLastFrame + 1 - enableFrame) / kFadingFrames, 0.0f, 1.0f));
        if (++enableFrame > kLastFrame)
            InitNumber();
    }
}

void ScoreDeadEnemy::BeginShowing()
{
    switch (player->GetModeState()) {
    case Ship::MODE_STATE_NORMAL:
        transform.SetLocalScale(1);
        break;
    case Ship::MODE_STATE_SOUL_COLLECT:
        transform.SetLocalScale(1.2f);
        break;
    case Ship::MODE_STATE_SECOND_COLLECT:
        transform.SetLocalScale(1.4f);
        break;
    }
    posVec = transform.Position();
    isNumSet = true;
}

} // namespace lf
