#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Purple arms that climb outwards in stairs and rock to and fro, and once in each rocking a ring of
// swords that stalls and scatters.
class SEPatternSuperMan final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    static constexpr int m_bulletSpeed = 15;
    static constexpr int m_transTime = 15;
    static constexpr int m_changeTiming = 120;

    Routine ProcessPattern();
    void FireStairs(int count);
    void Rock();
    void FireSwordRing(int count);
};

} // namespace lf
