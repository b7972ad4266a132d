#pragma once

#include "patterns/stage1/PatternBase.h"

namespace lf {

// Four sputtering streams, each wilder than the one before; the downward one is the steadiest.
class PatternSoulGoblin final : public PatternBase {
private:
    void FireDueVolleys() override;
};

} // namespace lf
