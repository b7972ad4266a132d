#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternTigerAwakeCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
