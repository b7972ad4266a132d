#pragma once

#include "engine/base/Math.h"

// The game's picture in pixels of its own, from the bottom left, whatever the size of the window.
namespace lf::Screen {

inline constexpr int kWidth = 960;
inline constexpr int kHeight = 1280;
inline constexpr Vec2 kSize{kWidth, kHeight};

// The largest centred part of a window that has the picture's shape.
constexpr Rect Letterbox(Vec2 window)
{
    const bool isWide = window.x * kHeight > window.y * kWidth;
    const Vec2 size =
        isWide ? Vec2(window.y * kWidth / kHeight, window.y) : Vec2(window.x, window.x * kHeight / kWidth);
    return {(window.x - size.x) / 2, (window.y - size.y) / 2, size.x, size.y};
}

} // namespace lf::Screen
