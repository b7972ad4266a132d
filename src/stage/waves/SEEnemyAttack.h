#pragma once

#include "core/BaseObject.h"

namespace lf {

class SEPatternBase;

// Gives a wave enemy one of the numbered attacks and asks it to start again and again. The count runs on
// through a pause and from one life to the next, which keeps a formation from firing in unison.
class SEEnemyAttack final : public BaseObject {
public:
    // 1 to 21; any other number is the single aimed shot. It replaces the attack of the earlier life, and
    // is started every `waitTime` + 1 frames.
    void SetAttackPattern(int patternNum, int waitTime);

private:
    void Update() override;

    int m_waitFrame = 0;
    int m_nowFrame = 0;
    bool m_isAttackStart = false;
    Ref<SEPatternBase> m_attackPattern;
};

} // namespace lf
