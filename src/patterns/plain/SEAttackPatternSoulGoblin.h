#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttackPatternSoulGoblin final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
