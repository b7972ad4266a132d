#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// Five arrows that set out as one, then take aim again and string out into a line.
class PatternTargetLine final : public PatternBase {
private:
    void FireDueVolleys() override;
};

} // namespace lf
