#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The weapon of a snake's satellite, chosen by index: 0 five-way arrows; 1 to 6 a sweeping stream of
// swords; 7 and 8 a long routine of rings and swords; 9 and 10 pairs that straddle the hero.
// Any other index fires nothing.
class SEPantterSnakeSubPattern final : public SEPatternBase {
public:
    void SetIndex(int index) { m_attackIndex = index; }
    void StartPattern() override;
    void StopPattern() override;

private:
    Routine ProcessPattern();
    Routine ProcessAttack();
    Routine ProcessCircle();
    Routine ProcessDir();
    Routine ProcessRandomCircle(int circleState);
    Routine ProcessMoveTarget();
    void FireSlowingSword(int dir);
    void FireRaggedRing(int circleState);

    int m_attackIndex = 0;
    // What keeps `ProcessDir`, `ProcessRandomCircle` and `ProcessMoveTarget` going.
    bool m_isShoot = false;
    bool m_isShoot2 = false;
    bool m_isShoot3 = false;
};

} // namespace lf
