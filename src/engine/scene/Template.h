#pragma once

#include "engine/base/Math.h"

#include <functional>
#include <string>

namespace lf {

class GameObject;

// A recipe for an object that is made while a scene runs. `build` furnishes each new root, so every
// copy's inner references point into that copy.
struct Template {
    std::string name;
    Vec3 position;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return build != nullptr; }
};

} // namespace lf
