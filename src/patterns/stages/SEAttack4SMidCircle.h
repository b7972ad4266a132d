#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack4SMidCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
