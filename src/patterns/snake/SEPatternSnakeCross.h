#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Scales of weaving rings from the snake's head: red, green, then arrows. Among the arrows grow crosses
// of hanging bullets, upright and diagonal in turn, which come apart. The run ends with the sixth.
class SEPatternSnakeCross final : public SEPatternBase {
public:
    void StartPattern() override;
    void StopPattern() override;

private:
    enum class Scales { Red, Green, Arrows };

    Routine ProcessPattern();
    Routine CrossAttack();
    Routine Pattern2();
    Routine Pattern3();
    void FireScales();
    void FireWeavingRing(int count, int jitter, const Segment& first);
    void HangBullet(Vec2 point);

    Scales state = Scales::Red;
    // What keeps `CrossAttack`, the upright crosses and the diagonal ones going.
    bool isLoop1 = true;
    bool isLoop2 = true;
    bool isLoop3 = true;
};

} // namespace lf
