#pragma once

#include "bosses/forms/SEBossBase.h"

namespace lf {

// The form in which a boss is first met. It dies in three bursts, which hold during a pause, and is gone
// three seconds after them.
class NormalForm : public SEBossBase {
public:
    // The entrance.
    virtual void SpawnNormalBoss() {}
    // Also switches the hit box on.
    void StartBossFight() final;

protected:
    using SEBossBase::SEBossBase;

    virtual void OnDeath() {}
    virtual Vec3 ExplosionPoint() const { return transform.Position(); }

    void SetCollision(bool isEnable);

private:
    Routine ProcessPattern();
    Routine ProcessDead();
    void Burst(Vec3 offset);
};

} // namespace lf
