#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// After a second's silence, slow green fans, raked every 100 frames by seven claws of big blue bullets.
class SEPatternTigerLine2 final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireClaws(int bigBulletCount);

    int m_bulletCount = 0; // volleys of this rake
    int m_waitTime = 0;
};

} // namespace lf
