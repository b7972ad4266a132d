#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPattern3HeadFlower2 final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
