#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Four ragged streams of swords that straddle the hero, every three seconds; on extreme also rings.
class SEattack5S4Way final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FirePair(int way);

    int m_bulletCount = 0;
};

} // namespace lf
