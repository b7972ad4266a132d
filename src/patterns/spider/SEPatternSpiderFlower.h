#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSpiderFlower final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
