#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Pairs of rings that step down both sides of the field, then fans of swords at the hero from its upper
// corners. A run goes on with the frame count of the last.
class SEPatternSnakeCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    enum class Phase { Rings, Fans };

    Routine ProcessPattern();
    void ProcessCircle();
    void ProcessTarget();
    void ChangePhase(Phase next);

    Phase state = Phase::Rings;
    int circleCount = 0; // volleys of this phase
};

} // namespace lf
