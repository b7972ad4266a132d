#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeDownUp final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
