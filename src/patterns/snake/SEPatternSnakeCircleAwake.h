#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Two seconds of weaving rings, red and green in turn, with a second of rest between them. The awakened
// snake holds it in reserve: none of its entries selects it.
class SEPatternSnakeCircleAwake final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    enum class Colour { Red, Green };

    Routine ProcessPattern();
    void FireScales();

    Colour state = Colour::Red;
};

} // namespace lf
