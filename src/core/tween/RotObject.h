#pragma once

#include "core/BaseObject.h"

namespace lf {

// Turns its object slowly clockwise, except during the pause.
class RotObject final : public BaseObject {
    static constexpr float kDegreesPerSecond = -30;

    void Update() override
    {
        if (!isPause)
            transform.Rotate(kAxisZ, kDegreesPerSecond * Time::Delta());
    }
};

} // namespace lf
