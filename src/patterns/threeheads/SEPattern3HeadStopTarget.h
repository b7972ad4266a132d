#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class Hero;

// Strews the whole field with bullets, sparing only the hero's row and column. They stand for a second
// and then close in. Three seconds later it does so again, and the run ends.
class SEPattern3HeadStopTarget final : public SEPatternBase {
public:
    void StartPattern() override;
    void StopPattern() override;

private:
    Routine ProcessPattern();
    Routine ProcessSecondPattern();
    void StrewVolley(int& picType, float clearance);
    Vec2 PointClearOfHero(float clearance) const;

    Ref<Hero> m_hero;
    int m_bulletCount = 0; // volleys of this half
    bool m_isSecondPattern = false;
};

} // namespace lf
