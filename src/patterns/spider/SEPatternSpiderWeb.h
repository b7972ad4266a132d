#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The spider spins: twelve forking threads, and two circles of purple wound around it, which all come
// loose in the frame in which the run ends.
class SEPatternSpiderWeb final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireThreads();
    void FireSpinner(float height, int dir, float turn);

    int m_circleBulletCount = 0; // volleys of spinners
};

} // namespace lf
