/*
 * Puts a wave enemy on the numbered path from `EnemyPaths::Wave`.
 */
#include "stage/waves/SEEnemyMove.h"

#include "stage/enemies/EnemyPaths.h"

namespace lf {

void SEEnemyMove::SetMovePattern(int pathNumber)
{
    EnemyPaths::Wave(pathNumber).AssignTo(*this);
}

} // namespace lf
