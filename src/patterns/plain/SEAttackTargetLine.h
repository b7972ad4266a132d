#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttackTargetLine final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
