#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttackMonTree final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
