#pragma once

#include "bosses/forms/AwakenedForm.h"

namespace lf {

// The awakened snake, the last form of the game. It appears larger than the screen.
class SEBossSnakeAwake final : public AwakenedForm {
public:
    SEBossSnakeAwake();

    Template m_subObject;

    // It has no entrance of its own: the manager stages it.
    void SpawnNormalBoss() {}
    // Shrinks it to fit the field; meant to happen under the flash.
    void SetAwakeScale();
    // Sends every part in the scene away.
    void DestroySubObject();

private:
    void Start() override;
    void OnPatternChosen(int attackPattern) override;
    void OnFightEnded() override { CheckDead(); }
    void OnDeath() override { DestroySubObject(); }
};

} // namespace lf
