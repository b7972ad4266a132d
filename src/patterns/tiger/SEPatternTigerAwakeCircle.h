#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The tiger's opening: a spiral of swords that grows arms, then bursts of two rings, a fast one
// overtaking a slow one.
class SEPatternTigerAwakeCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireSpiral(int bulletSpeed);
    void ProcessLastAttack();

    int m_bulletCount = 0;  // bursts of this salvo
    int m_bulletCount3 = 0; // arms of the spiral
};

} // namespace lf
