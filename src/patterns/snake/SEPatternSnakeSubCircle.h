#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeSubCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
