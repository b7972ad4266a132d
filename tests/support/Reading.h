#pragma once

#include "core/sprites/Sprite_.h"
#include "engine/graphics/Renderer.h"
#include "scoring/digits/Number.h"

#include <map>

namespace lf {

// Whether `object` draws anything at all.
inline bool IsDrawn(const GameObject& object)
{
    return object.IsActive() && object.GetComponent<Renderer>()->IsEnabled();
}

// What a player reads on a number display: its visible digits, and commas, from left to right.
inline std::string Reading(const GameObject& display)
{
    std::map<float, char> byX;
    for (const GameObject* child : display.Children()) {
        if (child->name.starts_with("Comma") && IsDrawn(*child))
            byX[child->transform.LocalPosition().x] = ',';
    }
    for (const Number* digit : display.GetComponentsInChildren<Number>()) {
        const float cell =
            digit->GetComponent<Sprite_>()->spriteTopLeft.x / Number::kCellWidths[digit->numSizeIndex];
        if (IsDrawn(digit->gameObject))
            byX[digit->transform.LocalPosition().x] = static_cast<char>('0' + cell);
    }
    std::string text;
    for (const auto& [x, figure] : byX)
        text += figure;
    return text;
}

} // namespace lf
