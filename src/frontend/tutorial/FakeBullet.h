#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace lf {

// A shot that is only for show: it flies straight, hits nothing and destroys itself off the screen.
class FakeBullet final : public Component {
public:
    // Launches it from `pos`; its picture points up at 90 degrees.
    void SetHeroBulletDir(float dir, Vec3 pos);

    // The hero's fan of seven from a ship at `shipPos`, or seven in parallel when `isStraight`. Gives the
    // last one.
    static Ref<FakeBullet> FireFan(const Template& bullet, Vec3 shipPos, bool isStraight = false);

private:
    Routine ProcessBullet(Vec3 nextPosVec);
};

} // namespace lf
