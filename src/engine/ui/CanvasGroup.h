#pragma once

#include "engine/scene/Component.h"

namespace lf {

// Fades the labels and widgets of its object and of all below it.
class CanvasGroup final : public Component {
public:
    float alpha = 1;

    // The product of the groups at and above `object`.
    static float AlphaOf(const GameObject& object);
};

} // namespace lf
