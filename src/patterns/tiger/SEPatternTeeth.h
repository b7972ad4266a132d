#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternTeeth final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
