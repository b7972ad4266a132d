#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Points a bullet's picture, drawn facing up, along a direction.
class HeroBulletPic final : public Component {
public:
    void SetHeroBulletDir(float dir)
    {
        if (rotateTr)
            rotateTr->SetWorldRotation(Rotation::About(kAxisZ, dir - 90));
    }

private:
    Transform* rotateTr = &transform;
};

} // namespace lf
