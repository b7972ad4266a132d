#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack2WayTarget final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
