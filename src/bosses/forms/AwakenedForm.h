#pragma once

#include "bosses/forms/SEBossBase.h"

namespace lf {

// The form that rises where the normal one fell. Its death waits for an unpaused frame to begin, and
// then runs to its end whatever the pause.
class AwakenedForm : public SEBossBase {
public:
    void StartBossFight() final;

protected:
    using SEBossBase::SEBossBase;

    void Update() override;

    // The fight's routine has found the form dead, paused or not.
    virtual void OnFightEnded() {}
    virtual void OnDeath() {}

    // Begins the death if it is due.
    void CheckDead();

private:
    Routine ProcessPattern();
    Routine ProcessDead();

    bool m_isStartDeadProcess = false;
};

} // namespace lf
