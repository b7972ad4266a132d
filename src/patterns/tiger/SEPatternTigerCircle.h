#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternTigerCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
