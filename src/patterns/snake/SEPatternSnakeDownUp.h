#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Venom rains from above the head, stops low in the field and rises again as swords, from behind the
// hero. Extreme has two sources and adds aimed arrows. A run goes on with the frame count of the last.
class SEPatternSnakeDownUp final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireFromCrown();
    void FireFromBothSides();
    void FireRisingVenom(Vec2 origin, const Segment& fall);
};

} // namespace lf
