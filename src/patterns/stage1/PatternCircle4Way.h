#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// A turning cross of large arrows, with a full ring on every fourth beat.
class PatternCircle4Way final : public PatternBase {
private:
    void FireDueVolleys() override;

    int addDir = 0;
};

} // namespace lf
