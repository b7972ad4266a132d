#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack2SMidBoss final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
