#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// A short red bar with one end on the hero: the dodge is to the other side.
class SEAttack4SMidTarget final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
