#pragma once

#include "bosses/forms/NormalForm.h"

namespace lf {

// The snake. It stands still and sends out parts of its body, new ones for each entry. It cannot be hit
// before its fight.
class SEBossSnake final : public NormalForm {
public:
    SEBossSnake();

    Template m_subObject;

    // Slides down to y 0, also during a pause. Its object must have been activated.
    void SpawnNormalBoss() override;
    // Sends every part in the scene away.
    void DestroySubObject();

private:
    void Start() override;
    void OnPatternChosen(int attackPattern) override;
    void OnDeath() override { DestroySubObject(); }
    Vec3 ExplosionPoint() const override;

    Routine MoveBackCoroutine();
};

} // namespace lf
