#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// Spins its object like a top, through the pause too.
class GameObjectRotate final : public Component {
    static constexpr float kDegreesPerSecond = 100;

    void Update() override { transform.Rotate(kAxisY, kDegreesPerSecond * Time::Delta()); }
};

} // namespace lf
