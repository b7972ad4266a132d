#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPattern3HeadFlower final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
