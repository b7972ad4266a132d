#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// Five ragged branches, each a line of seven arrows.
class PatternMonTree final : public PatternBase {
private:
    void FireDueVolleys() override;
};

} // namespace lf
