#pragma once

#include "engine/scene/Component.h"

namespace lf {

class DirectionObject;

// A development aid that slides its object down and off the screen, and then again from where it
// began, for ever: the first trip of a `type` other than 0 is slower, every later one is like type 0's.
class TestBack final : public Component {
public:
    int type = 0;

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Ref<DirectionObject> back;
    Vec3 posVec;
    Vec3 orgVec;
};

} // namespace lf
