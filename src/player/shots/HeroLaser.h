#pragma once

#include "engine/scene/Component.h"

namespace lf {

// One of a ship's four laser emitters; its object is the flare, and starts hidden.
class HeroLaser final : public Component {
public:
    Ref<GameObject> pivot;

    void SetActiveObject(bool isLaserActive);
    bool IsLaserActive() const { return isActive; }
    // Sets it upright, then swings it about the pivot by `dir` degrees.
    void SetRotate(float dir);

private:
    void Start() override;

    bool isActive = false;
    Vec3 initRot{}; // upright, in degrees
};

} // namespace lf
