#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack4SMidTarget final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
