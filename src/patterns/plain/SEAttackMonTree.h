#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The tree spirit's blossom: two rings that interleave, and a slow third on extreme.
class SEAttackMonTree final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
