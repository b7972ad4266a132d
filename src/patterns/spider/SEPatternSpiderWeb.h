#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSpiderWeb final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
