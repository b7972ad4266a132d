#pragma once

#include "core/BaseObject.h"

namespace lf {

class BulletManager;

// The gun of the moths and bats of stage 1. Its counters carry over from one life to the next.
class EnemyShoot final : public BaseObject {
public:
    static constexpr int TYPE_AIMED = 0;
    // Downward spreads on hard and extreme, then aimed pairs from the wing tips.
    static constexpr int TYPE_SPREAD_AND_PAIRS = 1;

    int type = TYPE_AIMED;
    int shootFrame = 120; // before the first shot, and between aimed shots
    bool isLoop = false;
    int loopFrame = 0; // the rest between two rounds of spreads and pairs

    void ShootStart() { isStart = true; }

    void ProcessShot();
    void ShootOneTarget();
    void Shoot3WayAnd2shoot();

private:
    void Awake() override;
    void Update() override;

    void FireBeat();

    Ref<BulletManager> bulletManager;
    int m_difficult = 0;
    int nowShootFrame = 0;
    int nowLoopFrame = 0;
    int shootDelay = 0;
    int shootCount = 0;
    bool isEndShoot = false;
};

} // namespace lf
