#pragma once

#include "frontend/title/Transitions.h"

namespace lf {

// Fades its own sprite in, for trying out a picture on the title.
class TitleTest final : public Component {
    void Start() override { FadeIn({GetComponent<DirectionObject>()}, 0.05f); }
};

} // namespace lf
