#pragma once

#include "stage/enemies/EnemyMoverNew.h"

namespace lf {

// A mover that puts its own object on the paths of stage 1, by number.
class EnemyMovePattern final : public EnemyMoverNew {
public:
    // 0 to 17; any other number leaves the queue empty.
    void SetZacoTypePattenr(int patternIndex);
    // 1 and 2 swoop in from the left and the right, 3 sinks down the left side, any other down the right.
    void SetMidTypeMovePattern(int index);
};

} // namespace lf
