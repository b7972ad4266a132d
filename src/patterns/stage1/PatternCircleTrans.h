#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// Rings of arrows that circle once beside the enemy and then swing out in a wide curve.
class PatternCircleTrans final : public PatternBase {
private:
    void FireDueVolleys() override;
};

} // namespace lf
