#pragma once

#include "stage/enemies/EnemyMoverNew.h"

namespace lf {

// The mover of a wave enemy.
class SEEnemyMove final : public EnemyMoverNew {
public:
    // Puts the enemy on that path of `EnemyPaths::Wave`.
    void SetMovePattern(int pathNumber);
};

} // namespace lf
