#pragma once

#include "engine/scene/Component.h"

namespace lf {

class Animator;

// The animated picture of an `Explosion`, on its child "ExplosionPic".
class ExplosionPic final : public Component {
public:
    // Points its top along `dir`.
    void SetDir(float dir) { transform.SetAngle(dir - 90); }
    void PlayAni();

private:
    void Awake() override;

    Ref<Animator> ani;
};

} // namespace lf
