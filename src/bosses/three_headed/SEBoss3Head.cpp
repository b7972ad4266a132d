#include "bosses/three_headed/SEBoss3Head.h"

#include "bosses/forms/BossMovers.h"
#include "patterns/threeheads/SEPattern3HeadCircle.h"
#include "patterns/threeheads/SEPattern3HeadFlower.h"
#include "patterns/threeheads/SEPattern3HeadFlower2.h"

namespace lf {
namespace {

enum AttackId { kFlower = 1, kFlower2, kCircle };
enum MoveId { kZigzag = 1 };

} // namespace

SEBoss3Head::SEBoss3Head() : NormalForm({.leafFrames = 60}) {}

void SEBoss3Head::Start()
{
    AddAttack<SEPattern3HeadFlower>(kFlower, {.endsOnClearScreen = true});
    AddAttack<SEPattern3HeadFlower2>(kFlower2, {.isHeralded = true});
    AddAttack<SEPattern3HeadCircle>(kCircle, {.endsOnClearScreen = true});
    AddMover<SEMoveSpiderLR>(kZigzag); // held in reserve

    AddPattern(kCircle, kNoMove, 600, false);
    AddPattern(kFlower2, kNoMove, 600, false);
    AddPattern(kFlower, kNoMove, 700, false);
}

void SEBoss3Head::FightStep()
{
    NormalForm::FightStep();
    EndPatternOnClearScreen();
}

} // namespace lf
