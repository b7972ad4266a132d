#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// One fan of swords straight down, once in a life. Below hard it sometimes waits for the next start.
class SeAttack4SShootDown final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
