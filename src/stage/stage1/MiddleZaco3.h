#pragma once

#include "stage/stage1/Stage1Enemy.h"

namespace lf {

class BulletManager;

// The temple bell: it tolls out aimed fans and then, on hard and extreme, rings. It fires in its first
// life only, so the script never reuses one.
class MiddleZaco3 final : public Stage1Enemy {
public:
    void SetMoveInfo(int moveType) override;
    void OnDeadEnemy() override;

private:
    void Start() override;

    Routine ProcessShoot();

    Ref<BulletManager> bulletManager;
};

} // namespace lf
