#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Two jaws that curve out, hold, and snap shut across the field as swords; above easy, in a drizzle.
class SEPatternTeeth final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireJaws();
    void FireTooth(int dir, float turn, int biteDir);
    void FireDrizzle();

    int m_bulletCount = 0; // volleys of this bite; the next run goes on from it
    int m_beforeFrame = 0; // of the last volley
};

} // namespace lf
