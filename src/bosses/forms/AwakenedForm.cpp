/*
 * Runs the fight in a routine and watches for the death in Update, so the two end apart: the fight
 * notices it even in a pause.
 */
#include "bosses/forms/AwakenedForm.h"

#include "bosses/FinalExplosion.h"

namespace lf {

void AwakenedForm::StartBossFight()
{
    StartRoutine(ProcessPattern());
}

void AwakenedForm::Update()
{
    CheckDead();
}

void AwakenedForm::CheckDead()
{
    if (isPause || !IsDead() || m_isStartDeadProcess)
        return;
    // Without this latch each later unpaused frame would start another death until the object is
    // gone.
    m_isStartDeadProcess = true;
    StartRoutine(ProcessDead());
}

Routine AwakenedForm::ProcessPattern()
{
    co_await NextFrame();
    while (!IsDead()) {
        if (!isPause)
            FightStep();
        co_await NextFrame();
    }
    OnFightEnded();
}

Routine AwakenedForm::ProcessDead()
{
    OnDeath();
    co_await NextFrame();
    co_await FinalExplosion(explosion, transform.Position());
    Destroy(gameObject);
}

} // namespace lf
