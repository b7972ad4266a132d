#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternTigerLine2 final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
