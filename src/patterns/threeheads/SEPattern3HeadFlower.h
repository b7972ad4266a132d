#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// A flower whose petals all halt in the same frame, hang, lift and fall. From hard on, crossing rings of
// arrows cut through the fall.
class SEPattern3HeadFlower final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FirePetals();
    void FirePetal(int dir, int speed, int haltDir);
    void FireArrows(int count);

    int m_circleBulletCount = 0; // volleys of petals
    int m_addDir2 = 0;           // how far the arrows have turned
};

} // namespace lf
