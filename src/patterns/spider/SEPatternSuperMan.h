#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSuperMan final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
