#pragma once

#include "engine/scene/Component.h"

namespace lf {

class BulletManager;

// A free hand of the jointed gatekeeper: it circles its parent on an ellipse, mirrored through the parent
// unless `isReverse` is set, and drops a bullet up and one down every fifth frame. It holds still for the
// first second of the process's clock, so that a scene that opens at once shows it at rest.
class stage1BossArm final : public Component {
public:
    bool isReverse = false;
    float speed = 0; // the angle on the ellipse, in radians

    int AttackCount() const { return atkCount; }

private:
    void Start() override;
    void Update() override;

    void Place();

    Vec3 posVec;
    Vec3 startVec;
    Ref<BulletManager> bulletManager;
    int atkCount = 0;
};

// The jointed gatekeeper's head, circling its parent on the arms' ellipse.
class stage1BossHead final : public Component {
public:
    float speed = 0; // radians

private:
    void Start() override { posVec = transform.Position(); }
    void Update() override;

    Vec3 posVec;
};

} // namespace lf
