#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Red rings with ten gates in them, and green strays that make the gates hard to reach.
class SEAttack5SCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireStray();
};

} // namespace lf
