#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSpiderLeg final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
