#pragma once

#include "stage/stage1/Stage1Enemy.h"

namespace lf {

// The bat: it swoops in from a top corner, perches and fires through its `EnemyShoot`.
class MiddleZaco final : public Stage1Enemy {
public:
    void SetMoveInfo(int moveType) override;
    void OnDeadEnemy() override;
};

} // namespace lf
