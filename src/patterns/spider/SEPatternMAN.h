#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternMAN final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
