#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// The night sky behind the doors, which rises slowly while the title waits.
class TitleBack final : public Component {
public:
    // For the screens that open the doors all the way.
    void Enlarge() { transform.SetLocalScale(Vec3(4, 4, 0)); }

private:
    static constexpr float kTopY = 4.11f;
    static constexpr float kUnitsPerSecond = 0.1f;

    void Update() override
    {
        if (transform.Position().y < kTopY)
            transform.Move(kAxisY * (kUnitsPerSecond * Time::Delta()));
    }
};

} // namespace lf
