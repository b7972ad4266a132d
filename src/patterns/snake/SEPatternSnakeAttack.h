#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternSnakeAttack final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
