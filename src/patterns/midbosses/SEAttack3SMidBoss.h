#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack3SMidBoss final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
