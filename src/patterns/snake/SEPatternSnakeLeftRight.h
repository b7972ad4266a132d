#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Serpents of swords that slither down from the head and from the shoulders in turn, while arrows rise
// like steam; from hard on, also rings. A run goes on with the counts of the last.
class SEPatternSnakeLeftRight final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void ProcessUpAttack();
    void ProcessDefaultAttack();
    void ShootTurnShoot(bool isAddStart, int dir, Vec2 pos, bool isReverse = false);
    void FireStrayRing(int count);

    int m_shootCount = 0; // volleys of this cycle
};

} // namespace lf
