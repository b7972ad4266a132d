#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The spider's last stand: a wheel of hooked arms that gains arms, begins to turn, and at last hooks
// both ways. A run keeps the arms and the angle of the last.
class SEPatternMAN final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireHook(int dir, int bend);

    int m_bulletCount = 2; // arms
};

} // namespace lf
