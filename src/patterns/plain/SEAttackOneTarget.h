#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The small fry's one aimed shot, fired inside the first `StartPattern`. If the game is paused then, the
// shot is lost.
class SEAttackOneTarget final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    void FireVolley();
};

} // namespace lf
