#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternRandColor final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
