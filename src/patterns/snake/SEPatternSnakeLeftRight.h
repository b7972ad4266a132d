#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeLeftRight final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
