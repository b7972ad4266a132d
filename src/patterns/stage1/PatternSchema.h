#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// A sparse ring with a dense one close behind it.
class PatternSchema final : public PatternBase {
private:
    void FireDueVolleys() override;
};

} // namespace lf
