#include "bosses/tiger/SEBossTigerAwake.h"

#include "bosses/forms/BossMovers.h"
#include "patterns/tiger/SEPatternTeeth.h"
#include "patterns/tiger/SEPatternTigerAwakeCircle.h"
#include "patterns/tiger/SEPatternTigerCircle2.h"
#include "patterns/tiger/SEPatternTigerLine.h"

namespace lf {
namespace {

enum AttackId { kTeeth = 1, kLine, kCircle2 };
enum MoveId { kTopPos = 1, kRandMove, kUpMove };

} // namespace

SEBossTigerAwake::SEBossTigerAwake() : AwakenedForm({.hasStopFrame = true, .leafFrames = 60}) {}

void SEBossTigerAwake::Start()
{
    AddAttack<SEPatternTigerLine>(kLine, {.isHeralded = true});
    AddAttack<SEPatternTigerCircle2>(kCircle2, {.isHeralded = true});
    gameObject.AddComponent<SEPatternTigerAwakeCircle>(); // held in reserve
    AddAttack<SEPatternTeeth>(kTeeth);
    AddMover<SEMoveTigerRandMove>(kRandMove);
    AddMover<SEMoveTopPos>(kTopPos);
    AddMover<SEMvoeTigerUpMove>(kUpMove);

    AddPattern(kTeeth, kTopPos, 300, false);
    AddPattern(kLine, kUpMove, 600, false);
    AddPattern(kTeeth, kTopPos, 300, false);
    AddPattern(kCircle2, kRandMove, 500, false);
    AddPattern(kLine, kUpMove, 600, false);
    AddPattern(kTeeth, kTopPos, 300, false);
    AddPattern(kCircle2, kRandMove, 500, false);
}

} // namespace lf
