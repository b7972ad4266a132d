#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The awakened tiger's answer to its own opening: a fast red spiral that grows from nothing, then bursts
// of two rings that leave only narrow lanes.
class SEPatternTigerCircle2 final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void StepSpiral();
    void ProcessLastAttack();
    void FireBurstRing(int firstDir, int jitter, int speed, float curl);

    int m_bulletCount = 0;  // bursts of this salvo
    int m_bulletCount3 = 0; // arms of the spiral
};

} // namespace lf
