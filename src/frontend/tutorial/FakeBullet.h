#pragma once

#include "engine/scene/Component.h"

namespace lf {

// A shot that is only for show: it flies straight, hits nothing and destroys itself off the screen.
class FakeBullet final : public Component {
public:
    // Launches it from `pos`; its picture points up at 90 degrees.
    void SetHeroBulletDir(float dir, Vec3 pos);

private:
    Routine ProcessBullet(Vec3 nextPosVec);
};

} // namespace lf
