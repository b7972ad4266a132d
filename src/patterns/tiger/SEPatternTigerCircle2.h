#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternTigerCircle2 final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
