#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// What the snake does while its six satellites fight for it: nothing, except on extreme, where rings
// climb its body and burst from both sides of its head.
class SEPatternSnakeSubCircle final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
};

} // namespace lf
