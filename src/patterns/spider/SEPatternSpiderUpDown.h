#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSpiderUpDown final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
