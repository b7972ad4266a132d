#pragma once

#include "stage/stage1/Stage1Enemy.h"

namespace lf {

class BulletManager;

// The carp streamer: it sinks down one side, shedding rings until it is half way, and its death turns
// every bullet into a soul. It fires in its first life only, so the script never reuses one.
class MiddleZaco2 final : public Stage1Enemy {
public:
    void SetMoveInfo(int moveType) override;
    void OnDeadEnemy() override;

private:
    void Start() override;

    Routine ProcessShoot();

    Ref<BulletManager> bulletManager;
};

} // namespace lf
