#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeCross final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
