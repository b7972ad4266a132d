#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// A cross of arrows and swords whose upright arms double back. From hard on, diagonal arms bend into
// lanes beside it.
class SEPatternSpiderUpDown final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FirePair(int outDir, int onDir);
};

} // namespace lf
