#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// A few volleys of arrows in ragged bundles, at the hero and to both sides; then silence for life.
class SEAttack5S3Way final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireBundle(int way);

    int m_bulletCount = 0;
};

} // namespace lf
