#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeCircleAwake final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
