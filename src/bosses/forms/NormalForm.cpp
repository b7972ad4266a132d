/*
 * Steps the fight in unpaused frames, and once DeadBoss has set the flag leaves the loop and plays
 * the death in the same routine.
 */
#include "bosses/forms/NormalForm.h"

#include "bosses/Waits.h"
#include "bullets/Target2D.h"
#include "bullets/explosions/BossNormalExplosion.h"

namespace lf {

void NormalForm::StartBossFight()
{
    SetCollision(true);
    StartRoutine(ProcessPattern());
}

void NormalForm::SetCollision(bool isEnable)
{
    GetComponent<Target2D>()->EnableCollision(isEnable);
}

Routine NormalForm::ProcessPattern()
{
    co_await UnpausedFrames(this, 1);
    while (!IsDead()) {
        FightStep();
        co_await UnpausedFrames(this, 1);
    }
    co_await ProcessDead();
}

Routine NormalForm::ProcessDead()
{
    OnDeath();
    // The bursts fall on unpaused frames 0, 22 and 43 of the death.
    Burst({});
    co_await UnpausedFrames(this, 22);
    Burst({1, 1, 0});
    co_await UnpausedFrames(this, 21);
    Burst({-1, 0.5f, 0});
    co_await UnpausedFrames(this, 1);
    // StageBossManager makes the awakened form only once this object is gone, so the delay also
    // spaces the two forms.
    Destroy(gameObject, 3);
}

void NormalForm::Burst(Vec3 offset)
{
    const auto bossExplosion = Instantiate<BossNormalExplosion>(explosion, transform.Position() + offset);
    bossExplosion->StartExplosion(ExplosionPoint());
    Destroy(bossExplosion, 5);
}

} // namespace lf
