#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SeAttack4SShootDown final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
