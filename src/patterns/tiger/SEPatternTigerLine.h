#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternTigerLine final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
