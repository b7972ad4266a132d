#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Two red curtains that part and fall, with rings of green triplets above easy.
class SEAttack4SMidCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireCurtains();
};

} // namespace lf
