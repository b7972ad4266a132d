#pragma once

#include "bullets/Missile2D.h"
#include "core/BaseObject.h"

namespace lf {

// One feather of the girl's wings. It straightens in the formation, waits, and once released flies at a
// random enemy. Nothing stops it: it hurts an enemy in every frame in which they overlap. It hides
// itself in its first frame.
class GirlSubBullet final : public BaseObject {
public:
    // For this long after straightening it still hurts what it touches.
    static constexpr int START_SHOT_FRAME = 60;

    // Releases it.
    void ShootBullet();
    // Hides it and makes it as good as new.
    void EndBullet();

private:
    enum class State { Turn, Wait, Aim, Fly };

    void Start() override;
    void Update() override;

    // Each returns whether the feather can hurt in this frame.
    bool Step();
    bool Turn();
    bool Hover();
    bool Aim();
    bool Fly();

    Missile2D missile{Missile2D::MissileType::HeroLaserBullet};
    State bulletState = State::Turn;
    float startDir = 0; // the tilt that it appears with
    float nextDir = 0;  // the tilt while it turns, then the heading
    float rotChangeDistance = 0;
    int waitFrame = 0;
    Vec3 posVec; // where it flies, from where it took aim
};

} // namespace lf
