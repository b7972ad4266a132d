/*
 * Sets the sorting once, then fades the material's alpha in a routine. The routine reads direction
 * and speed from fields at each step, so a later `StartAlpha` also steers a fade that is still
 * running.
 */
#include "core/sprites/RenderCount.h"

#include "engine/graphics/Renderer.h"

namespace lf {

void RenderCount::Start()
{
    GetComponent<Renderer>()->SortAs(sortingLayerName, sortingOrder);
}

void RenderCount::StartAlpha(bool isShow, float speed)
{
    color = GetComponent<Renderer>()->material.color;
    alphaSpeed = speed;
    isAlphaMode = isShow;
    isAlphaStart = true;
    StartRoutine(ProcessAlpha());
}

Routine RenderCount::ProcessAlpha()
{
    const Ref<Renderer> renderer = GetComponent<Renderer>();
    while (isAlphaStart) {
        co_await NextFrame();
        color.a += isAlphaMode ? alphaSpeed : -alphaSpeed;
        renderer->material.color = color;
        // The alpha is not clamped: from 0 at speed 0.3 it goes 0.3, 0.6, 0.9 and stops at 1.2.
        if (isAlphaMode ? color.a >= 1 : color.a <= 0)
            isAlphaStart = false;
    }
}

} // namespace lf
