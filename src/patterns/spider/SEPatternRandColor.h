#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// A breather between the spider's set pieces: a thin scatter of every colour, and on easy nothing.
class SEPatternRandColor final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireStray();
};

} // namespace lf
