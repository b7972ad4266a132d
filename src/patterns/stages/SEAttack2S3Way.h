#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEAttack2S3Way final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
