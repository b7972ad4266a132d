#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Big slow bullets: a turning cross, and a ring on a beat of its own.
class SEAttackCircle4Way final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();

    int m_nowFrame2 = 0;
};

} // namespace lf
