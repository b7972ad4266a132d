#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Rings of swords that open, drift apart and shatter, over a fan of arrows that swings like a tail.
class SEPatternTigerCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireSwordRing();
    void SwingFan();

    int m_bulletCount = 0; // fans of this swing; the next run goes on from it
};

} // namespace lf
