#pragma once

#include "bosses/forms/AwakenedForm.h"

namespace lf {

class BossHP;

// The awakened spider. Once down to 40 % it finishes its entry and then keeps up one last attack.
class SEBossSpiderAwake final : public AwakenedForm {
public:
    SEBossSpiderAwake();

private:
    void Start() override;
    void FightStep() override;
    void OnFightEnded() override { StopAttackPattern(); }

    Ref<BossHP> m_bossHp;
    bool m_isLastPattern = false;
};

} // namespace lf
