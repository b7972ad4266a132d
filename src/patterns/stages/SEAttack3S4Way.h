#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// Five lopsided fans at the hero, then four streams of swords from the right and left hand in turn.
class SEAttack3S4Way final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    enum class Phase { Fans, Streams };

    Routine ProcessPattern();
    void StepFans(int bulletNum);
    void StepStreams(int targetBulletCount);

    Phase m_patternState = Phase::Fans;
    int m_bulletCount = 0;  // fans, or swords of this stream
    int m_bulletCount2 = 0; // streams
    bool m_isReverse = false;
};

} // namespace lf
