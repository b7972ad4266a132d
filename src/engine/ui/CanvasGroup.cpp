/*
 * Walks from an object up to its root and multiplies the groups' clamped alphas, so 0.5 below 0.5
 * gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

namespace lf {

float CanvasGroup::AlphaOf(const GameObject& object)
{
    float product = 1;
    for (const GameObject* at = &object; at; at = at->Parent().Get()) {
        if (const Ref<CanvasGroup> group = at->GetComponent<CanvasGroup>())
            product *= std::clamp(group->alpha, 0.0f, 1.0f);
    }
    return product;
}

} // namespace lf
