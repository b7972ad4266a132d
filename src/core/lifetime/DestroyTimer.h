#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// Destroys its object some seconds after its first frame.
class DestroyTimer final : public Component {
public:
    int destroyTime = 0;

private:
    void Start() override { Destroy(gameObject, static_cast<float>(destroyTime)); }
};

} // namespace lf
