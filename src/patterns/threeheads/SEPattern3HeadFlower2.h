#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Whips of swords that dart, crawl and dart again, inside a whirl of arrows that turns left, then right,
// and at last both ways at once.
class SEPattern3HeadFlower2 final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    void FireWhips(int arrowBulletCount);
    void ProcessBullet();
    void StepWhirl();
    void FireCrossingArrows();

    int m_circleBulletCount = 0; // beats of five frames
    int m_addDir2 = 0;           // how far the arrows have turned
};

} // namespace lf
