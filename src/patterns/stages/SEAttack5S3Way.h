#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack5S3Way final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
