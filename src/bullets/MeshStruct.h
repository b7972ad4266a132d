#pragma once

#include "engine/base/Math.h"

#include <array>

namespace lf {

// The quad that a batch stamps out for each of its bullets.
struct MeshStruct {
    std::array<Vec3, 4> vertices;
    std::array<Vec2, 4> uv;
    std::array<int, 6> triangles{};
    std::array<Color, 4> colors{}; // white, unless a quad is made otherwise
    float extent = 0;

    // Shows the part of a picture whose top left is (`x`, `y`) and whose size is `w` by `h`.
    static MeshStruct CreateRectMesh(float x, float y, float w, float h, float meshWidth, float meshHeight,
                                     float centreX, float centreY);
};

} // namespace lf
