#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack5SCircle final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
