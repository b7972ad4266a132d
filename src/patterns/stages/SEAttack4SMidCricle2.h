#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Red wings that reach out sideways and scatter purple from their tips, with rings of green triplets.
class SEAttack4SMidCricle2 final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireWings();
    void FireFeather(int rootDir, int wingDir, int scatterDir);
};

} // namespace lf
