#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The last mid-boss: three attacks in turn, with half a second between them. Each has guns that sweep
// the lower half of the field; the second adds a blue burst and the third a rain of big red drops.
class SEAttack5SMidBoss final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    enum class Attack { Comb, Burst, Rain };

    Routine ProcessPattern();
    Routine Pattern1();
    Routine Pattern2();
    Routine Pattern3();
    void FireBurst(int framesLeft);
    void FireDrops(int dir);
    void StartAttack();
    void EndAttack(Attack next);

    Attack m_state = Attack::Comb;
    bool m_isChangePattern = false; // an attack is under way
};

} // namespace lf
