/*
 * Counts its calls and searches for an `EnemyBase` only on every sixtieth, which spares the other
 * frames the search.
 */
#include "stage/ClearScreenCheck.h"

#include "stage/enemies/EnemyBase.h"

namespace lf {

bool ClearScreenCheck::Poll()
{
    if (++checkClearScreenFrame < kPeriod)
        return false;
    checkClearScreenFrame = 0;
    return !FindOfType<EnemyBase>();
}

} // namespace lf
