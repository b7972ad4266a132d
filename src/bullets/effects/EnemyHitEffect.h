#pragma once

#include "engine/scene/Component.h"

namespace lf {

// The spark where a hero's shot strikes. It burns out even during a pause.
class EnemyHitEffect final : public Component {
public:
    void StartEffect(Vec3 pos);

private:
    void Awake() override { gameObject.SetActive(false); }

    Routine ProcessEffect();

    int nowEffectFrame = 0; // frames since the spark started
    bool isStart = false;   // the spark burns
};

} // namespace lf
