#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPattern3HeadStopBullet final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
