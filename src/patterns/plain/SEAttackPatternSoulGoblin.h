#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The soul goblin's sputter: a steady stream of purple in four or eight ragged arms.
class SEAttackPatternSoulGoblin final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
