#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Red rays that point up, fold down around the tiger and then follow the hero, while wheels of swords
// on both flanks close the sides of the field.
class SEPatternTigerLine final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireRays();
    void FireSideSwords(Vec2 origin, int count);

    // The next run takes up the rays where these leave them.
    int m_adddir2 = 0;     // how far the rays have folded
    int m_bulletCount = 0; // fans of this cycle
};

} // namespace lf
