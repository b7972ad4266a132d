#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttackCircle4Way final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
