#pragma once

#include "engine/graphics/Material.h"

#include <array>

namespace lf {

// One frame as flat triangles, ready for a display.
struct DrawList {
    struct Vertex {
        Vec2 position; // in the display's pixels, from the top left of the picture
        std::array<std::uint8_t, 4> color;
        Vec2 uv;
    };

    // One draw call: a run of `indices`, which count from `firstVertex`.
    struct Batch {
        const Texture* texture; // null for plain colour
        Blend blend;
        Rect clip;
        int firstVertex;
        int firstIndex;
        int vertexCount = 0;
        int indexCount = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

} // namespace lf
