#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The third stage's mid-boss: two red arms that sweep across each other, then a wheel of sword streams.
// Each half ends under a fountain of arrows.
class SEAttack3SMidBoss final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    enum class Phase { Arms, Wheel };

    Routine ProcessPattern();
    void Pattern1();
    void Pattern2();
    Routine ShootArrow(int dir);
    void FireArm(int dir);
    void FireFountainArrow(int dir);
    void ChangePhase(Phase next);

    Phase m_state = Phase::Arms;
    int m_bulletCount = 0; // streams so far; the wheel goes on from where it stopped
    int m_dir = 0;
};

} // namespace lf
