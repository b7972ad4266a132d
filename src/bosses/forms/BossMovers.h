#pragma once

// The paths that the boss forms fly.

#include "bosses/forms/SEMoveBase.h"

namespace lf {

// A zigzag from the bottom of the field to the top, and back to the middle.
class SEMoveSpiderLR final : public SEMoveBase {
public:
    void StartMove() override;
};

// A sweep across the upper field and back down.
class SEMoveSpiderTop final : public SEMoveBase {
public:
    void StartMove() override;
};

// A slow climb to the top.
class SEMoveSpiderUp final : public SEMoveBase {
public:
    void StartMove() override;
};

// To the top middle, to settle there.
class SEMoveTopPos final : public SEMoveBase {
public:
    void StartMove() override;
};

// Two rounds along the top of the field, then a pounce to the middle.
class SEMvoeTigerUpMove final : public SEMoveBase {
public:
    void StartMove() override;
};

// Eight seconds of restless pacing on the spot.
class SEMoveTigerRandMove final : public SEMoveBase {
public:
    void StartMove() override;
};

} // namespace lf
