#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Calls a rain of arrows down from the whole top edge; on extreme it also throws fans of swords.
class SEAttack4SMidFlower final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void DropArrow();
};

} // namespace lf
