#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

class SEPatternMaze final : public SEPatternBase {
public:
    void StartPattern() override;
};

} // namespace lf
