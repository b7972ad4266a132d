#pragma once

#include "core/tween/DirectionObject.h"
#include "scenes/Stagecraft.h"

namespace lf {

// Makes `sprite` one that a `DirectionObject` fades and moves, starting at `alpha`.
inline DirectionObject& MakeFader(SpriteRenderer& sprite, float alpha = 0)
{
    sprite.color.a = alpha;
    return sprite.gameObject.AddComponent<DirectionObject>();
}

} // namespace lf
