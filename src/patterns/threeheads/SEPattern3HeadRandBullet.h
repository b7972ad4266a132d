#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// All three heads rave: a spray of every kind, size and speed, shot through with streams of swords.
// A stream that has begun runs to its end, even after a stop.
class SEPattern3HeadRandBullet final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    Routine ProcessArrowBullet(int dir);
    void FireStray();
};

} // namespace lf
