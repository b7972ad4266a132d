#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The second stage's mid-boss: spokes of swords that jump aside every five volleys, a breath, then six
// spokes with blue rings between them.
class SEAttack2SMidBoss final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    enum class Phase { Spokes, Rest, Rings };

    Routine ProcessPattern();
    void StepSpokes();
    void StepRest();
    void StepRings();
    void FireBlueRing();
    void CountVolley(int jump);
    void EndStep(Phase next);

    Phase m_patternState = Phase::Spokes;
    int m_bulletCount = 0;  // volleys of swords in this phase
    int m_bulletCount2 = 0; // jumps in this phase
};

} // namespace lf
