#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPattern3HeadRandBullet final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
