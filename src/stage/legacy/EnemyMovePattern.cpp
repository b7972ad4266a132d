/*
 * Translates the older pattern numbers into `EnemyPaths` and queues the result on this mover.
 */
#include "stage/legacy/EnemyMovePattern.h"

#include "stage/enemies/EnemyPaths.h"

namespace lf {

void EnemyMovePattern::SetZacoTypePattenr(int patternIndex)
{
    EnemyPaths::Zaco(patternIndex).AssignTo(*this);
}

void EnemyMovePattern::SetMidTypeMovePattern(int index)
{
    // 2 becomes `MiddleZaco(1)`, 3 becomes `MiddleZaco2(1)`, and 0 becomes `MiddleZaco2(0)`.
    if (index == 1 || index == 2)
        EnemyPaths::MiddleZaco(index - 1).AssignTo(*this);
    else
        EnemyPaths::MiddleZaco2(index == 3 ? 1 : 0).AssignTo(*this);
}

} // namespace lf
