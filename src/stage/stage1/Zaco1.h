#pragma once

#include "stage/stage1/Stage1Enemy.h"

namespace lf {

// The moth: the small enemy of stage 1, which comes in swarms and fires through its `EnemyShoot`.
class Zaco1 final : public Stage1Enemy {
public:
    void SetMoveInfo(int moveType) override;
    void OnDeadEnemy() override;

private:
    void Start() override;
};

} // namespace lf
