#include "bosses/three_headed/SEBoss3HeadAwake.h"

#include "bosses/forms/BossMovers.h"
#include "patterns/threeheads/SEPattern3HeadLeftRight.h"
#include "patterns/threeheads/SEPattern3HeadRandBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopBullet.h"
#include "patterns/threeheads/SEPattern3HeadStopTarget.h"

namespace lf {
namespace {

enum AttackId { kStopBullet = 1, kStopTarget, kLeftRight, kRandBullet };
enum MoveId { kTopPos = 1, kRandMove, kUpMove };

} // namespace

SEBoss3HeadAwake::SEBoss3HeadAwake()
    : AwakenedForm({.hasStopFrame = true, .leafFrames = 120, .keepsCircleOpen = true})
{
}

void SEBoss3HeadAwake::Start()
{
    AddAttack<SEPattern3HeadStopBullet>(kStopBullet, {.endsOnClearScreen = true});
    AddAttack<SEPattern3HeadStopTarget>(kStopTarget, {.isHeralded = true, .endsOnClearScreen = true});
    AddAttack<SEPattern3HeadLeftRight>(kLeftRight, {.isHeralded = true});
    AddAttack<SEPattern3HeadRandBullet>(kRandBullet, {.isHeralded = true});
    // The movers are held in reserve.
    AddMover<SEMoveTigerRandMove>(kRandMove);
    AddMover<SEMoveTopPos>(kTopPos);
    AddMover<SEMvoeTigerUpMove>(kUpMove);

    AddPattern(kStopBullet, kNoMove, 600, false);
    AddPattern(kStopTarget, kNoMove, 700, false);
    AddPattern(kLeftRight, kNoMove, 800, false);
    AddPattern(kStopTarget, kNoMove, 700, false);
    AddPattern(kRandBullet, kNoMove, 600, false);
}

void SEBoss3HeadAwake::Update()
{
    AwakenedForm::Update();
    if (!isPause && !IsDead())
        EndPatternOnClearScreen();
}

} // namespace lf
