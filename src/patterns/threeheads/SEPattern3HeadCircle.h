#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPattern3HeadCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
