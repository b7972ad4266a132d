#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack3S4Way final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
