#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack3SOneTarget final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
