#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/ScenePainter.h"
#include "engine/graphics/Screen.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace lf {

// The pages of a picture's renderings, coarse and finer.
inline void AddRenderings(const Picture* picture, std::set<const Texture*>& pages)
{
    for (; picture; picture = picture->closer)
        pages.insert(picture->texture);
}

// How many screen pixels the most magnified texel of `pages` covers, along its longer side, in what
// this frame shows; 0 when they show nothing.
inline float MostPixelsPerTexel(const std::set<const Texture*>& pages)
{
    ScenePainter painter;
    const DrawList& list = painter.Paint(1);
    float most = 0;
    for (const DrawList::Batch& batch : list.batches) {
        if (!pages.contains(batch.texture))
            continue;
        const Vec2 texels(batch.texture->width, batch.texture->height);
        for (int i = batch.firstIndex; i + 3 <= batch.firstIndex + batch.indexCount; i += 3) {
            const auto corner = [&](int k) -> const DrawList::Vertex& {
                return list.vertices[batch.firstVertex + list.indices[i + k]];
            };
            const Vec2 low = glm::min(glm::min(corner(0).position, corner(1).position), corner(2).position);
            const Vec2 high = glm::max(glm::max(corner(0).position, corner(1).position), corner(2).position);
            if (high.x < 0 || high.y < 0 || low.x > Screen::kWidth || low.y > Screen::kHeight)
                continue;
            // The triangle's map from texels to pixels, and the larger of its two stretches.
            const Vec2 t1 = (corner(1).uv - corner(0).uv) * texels,
                       t2 = (corner(2).uv - corner(0).uv) * texels;
            const Vec2 p1 = corner(1).position - corner(0).position,
                       p2 = corner(2).position - corner(0).position;
            const float det = t1.x * t2.y - t1.y * t2.x;
            if (std::abs(det) < 1e-3f)
                continue;
            const float a = (p1.x * t2.y - p2.x * t1.y) / det, b = (p2.x * t1.x - p1.x * t2.x) / det;
            const float c = (p1.y * t2.y - p2.y * t1.y) / det, d = (p2.y * t1.x - p1.y * t2.x) / det;
            const float sum = a * a + b * b + c * c + d * d, area = a * d - b * c;
            most =
                std::max(most, std::sqrt((sum + std::sqrt(std::max(0.0f, sum * sum - 4 * area * area))) / 2));
        }
    }
    return most;
}

} // namespace lf
