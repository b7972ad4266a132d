#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
