/*
 * Records the object's world position in each `LateUpdate` and draws the points as a strip of
 * quads, two vertices to a point.
 */
#include "engine/graphics/TrailRenderer.h"

#include "engine/graphics/Painter.h"

#include <algorithm>

namespace lf {

void TrailRenderer::OnEnable()
{
    Renderer::OnEnable();
    Clear();
}

void TrailRenderer::LateUpdate()
{
    // Making room before adding keeps the count within `kMostFrames`, which sizes the arrays in
    // `Draw`.
    if (std::ssize(m_points) >= std::clamp(frames, 2, kMostFrames))
        m_points.erase(m_points.begin());
    m_points.push_back(transform.Position());
}

void TrailRenderer::Draw(Painter& painter) const
{
    const int count = static_cast<int>(m_points.size());
    if (count < 2)
        return;

    std::array<Vertex, 2 * kMostFrames> vertices;
    std::array<int, 6 * kMostFrames> indices;
    for (int i = 0; i < count; ++i) {
        const float along = float(i) / float(count - 1);
        const Vec2 heading = m_points[std::min(i + 1, count - 1)] - m_points[std::max(i - 1, 0)];
        const float length = Length(heading);
        // At right angles to the heading. Where the neighbouring points coincide, the width is
        // zero, which avoids dividing by zero.
        const Vec3 side = length > 0 ? Vec3(heading.y, -heading.x, 0) * (width / 2 * along / length) : Vec3();
        vertices[2 * i] = {m_points[i] - side, {0, along}, {.a = along}};
        vertices[2 * i + 1] = {m_points[i] + side, {1, along}, {.a = along}};
        // The last point's indices lead past the vertices in use; the span passed below leaves
        // those six out.
        std::ranges::copy(std::array{2 * i, 2 * i + 1, 2 * i + 3, 2 * i, 2 * i + 3, 2 * i + 2},
                          &indices[6 * i]);
    }
    // The points are already in the world, so the model that `ScenePainter` set must not move them
    // again.
    painter.SetModel({});
    painter.DrawTriangles(material.picture, std::span(vertices).first(2 * count),
                          std::span(indices).first(6 * (count - 1)), material.color, material.blend);
}

} // namespace lf
