#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPantterSnakeSubPattern final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
