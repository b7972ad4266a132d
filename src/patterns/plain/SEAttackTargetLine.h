#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Five swords that fly at the hero as one, then aim again and string out into a line.
class SEAttackTargetLine final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
