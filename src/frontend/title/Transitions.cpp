#include "frontend/title/Transitions.h"

#include "engine/graphics/SpriteRenderer.h"

namespace lf {
namespace {

Routine KeepInSight(Fader sprite)
{
    while (sprite->IsAlphaStart())
        co_await NextFrame();
    SpriteRenderer& renderer = *sprite->GetComponent<SpriteRenderer>();
    renderer.SetEnabled(renderer.color.a > 0);
}

} // namespace

void Tint(DirectionObject& sprite, bool isLit, float speed, float dimAlpha)
{
    sprite.StartAlpha(isLit, speed, false, 1, dimAlpha);
    // Started after the fade, so that it answers in the very frame in which the fade ends.
    if (!isLit)
        sprite.StartRoutine(KeepInSight(sprite));
}

} // namespace lf
