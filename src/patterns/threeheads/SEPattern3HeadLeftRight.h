#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The side heads breathe curling fans of arrows that sweep the field, while the middle one throws rings
// of swords that keep turning to face the hero. A run takes up the sweep where the last left it.
class SEPattern3HeadLeftRight final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireFans(int count, int bend);
    void FireArrow(Vec2 head, int dir, float curl, int bend);
    void FireSwordRing(int count);
};

} // namespace lf
