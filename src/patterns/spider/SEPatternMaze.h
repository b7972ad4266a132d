#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Four purple walls that wind inwards in square spirals, later under a spray of swords from above.
class SEPatternMaze final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    static constexpr int m_bulletSpeed = 20;

    Routine ProcessPattern();
    void FireWall(int dir);
    void FireSwords();
};

} // namespace lf
