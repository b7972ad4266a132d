#pragma once

#include "engine/scene/Component.h"

namespace lf {

// The animated picture of an `Explosion`, on its child "ExplosionPic".
class ExplosionPic final : public Component {
public:
    // Points its top along `dir`.
    void SetDir(float dir) { transform.SetAngle(dir - 90); }
    void PlayAni();
};

} // namespace lf
