#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack4SMidCricle2 final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
