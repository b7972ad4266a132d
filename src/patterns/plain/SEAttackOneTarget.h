#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttackOneTarget final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
