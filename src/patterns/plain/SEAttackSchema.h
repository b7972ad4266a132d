#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttackSchema final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
