#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Eight jointed legs of swords that cage the hero, and bursts of red that stop to take aim again.
// A run goes on with the counts of the last.
class SEPatternSpiderLeg final : public SEPatternBase {
public:
    void StartPattern() override;
    // Also winds the count back, so the step after a stop is always a volley of legs.
    void StopPattern() override;

private:
    static constexpr int bulletSpeed = 11;

    Routine ProcessPattern();
    void FireLegs();
    void FireLeg(Vec2 hip, int thighDir, int frames, int shinDir);
    void StepBurst(int maxBulletCount);

    int shootCount = 0;
    int m_shootWaitFrame = 0;
};

} // namespace lf
