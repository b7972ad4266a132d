#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Volleys of aimed arrows, then a double thread of red rain. The run ends there, ready for another start.
class SEAttack2S3Way final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireArrows();
    void FireRain(int randRange);

    int m_bulletCount = 0;  // volleys of arrows
    int m_bulletCount2 = 0; // pairs of raindrops
};

} // namespace lf
