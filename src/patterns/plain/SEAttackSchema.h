#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// A five-pointed star whose arms stretch as they fly.
class SEAttackSchema final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
