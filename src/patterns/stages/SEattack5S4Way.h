#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEattack5S4Way final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
