#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Animator;

// A mark of damage that jitters each time it is played. Its picture is the child "DamageEffectAni".
class DamageEffect final : public Component {
public:
    void StartEffect();

private:
    void Start() override;

    Ref<Animator> effectAni;
    Vec3 spawnPos;
};

} // namespace lf
