#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Two blue walls on either side of the hero, and bursts of five green shots down the lane between them.
class SEAttack2WayTarget final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireWall(int side);
    void StepStream();

    int m_nowFrame2 = 0;
    int m_bulletCount = 0;
};

} // namespace lf
