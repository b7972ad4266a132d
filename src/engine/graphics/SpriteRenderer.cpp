/*
 * Draws a material's picture in one of four ways: as a partial ring, as one frame of a flipbook,
 * as a wrapped and tiled stretch, or plainly. `Draw` chooses the way and computes the tint, and
 * the helpers reduce each case to painter calls with a target rectangle and a part of the picture
 * in fractions. Without a picture, just the optional area is filled.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/Painter.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

// Cuts the stretch from `offset` to `offset + tiling` at every whole number, and calls
// `visit(start, length, pictureStart, pictureLength)` for each piece, all as fractions.
template <class Visitor>
void ForEachRepeat(float offset, float tiling, Visitor visit)
{
    // Only the fraction of the offset matters, so -0.25 starts at 0.75. With tiling 1 that gives
    // two pieces: (0, 0.25, 0.75, 0.25), then (0.25, 0.75, 0, 0.75).
    const float first = offset - std::floor(offset);
    for (float repeat = 0; repeat < first + tiling; ++repeat) {
        const float from = std::max(repeat, first);
        const float to = std::min(repeat + 1, first + tiling);
        visit((from - first) / tiling, (to - from) / tiling, from - repeat, to - from);
    }
}

} // namespace

void SpriteRenderer::Draw(Painter& painter) const
{
    const Color tint = color * material.color;
    if (!material.picture) {
        if (area)
            painter.FillRect(*area, tint, material.blend);
        return;
    }

    const Rect bounds = area.value_or(material.picture->bounds);
    // The first case that fits wins: a ring ignores the flipbook and the wrapping, and a flipbook
    // ignores offset and tiling.
    if (material.progress < 1)
        DrawRing(painter, bounds, tint);
    else if (material.flipbookFrames > 1)
        DrawFlipbook(painter, tint);
    else if (material.offset != Vec2(0) || material.tiling != Vec2(1))
        DrawWrapped(painter, bounds, tint);
    else
        painter.DrawPicture(*material.picture, bounds, tint, material.blend);
}

void SpriteRenderer::DrawWrapped(Painter& painter, const Rect& bounds, Color tint) const
{
    ForEachRepeat(material.offset.y, material.tiling.y, [&](float y, float height, float v, float vLength) {
        ForEachRepeat(
            material.offset.x, material.tiling.x, [&](float x, float width, float u, float uLength) {
                const Vec2 corner = bounds.PointAt({x, y});
                painter.DrawPicture(*material.picture,
                                    {corner.x, corner.y, bounds.width * width, bounds.height * height}, tint,
                                    material.blend, {u, v, uLength, vLength});
            });
    });
}

void SpriteRenderer::DrawFlipbook(Painter& painter, Color tint) const
{
    const auto frames = static_cast<float>(material.flipbookFrames);
    const double played = (Time::Now() + material.timeOffset) * material.flipbookFps;
    // With 4 frames at 10 per second, 0.75 s gives 7.5 played, remainder 3.5, frame 3: the quarter
    // that starts at 0.75.
    const auto frame = static_cast<float>(std::floor(std::fmod(played, frames)));
    // The frames lie side by side, so one frame's own width is the picture's divided by their
    // number.
    const Rect bounds = area.value_or(Rect::Centred(material.picture->bounds.Size() / Vec2(frames, 1)));
    painter.DrawPicture(*material.picture, bounds, tint, material.blend, {frame / frames, 0, 1 / frames, 1});
}

// A fan from the centre to the picture's edge, one triangle for each eighth of a turn.
void SpriteRenderer::DrawRing(Painter& painter, const Rect& bounds, Color tint) const
{
    constexpr int kEighths = 8;
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
        // Dividing by the larger component pushes the direction out from the circle to the
        // square's edge: an eighth of a turn, (0.71, 0.71), becomes (1, 1), the corner.
        const Vec2 uv = 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return Vertex{{bounds.PointAt(uv), 0}, uv};
    };
    const Vertex centre{{bounds.Centre(), 0}, {0.5f, 0.5f}};

    // The square's corners fall on eighths, so no triangle cuts one off. Progress 0.3 gives two
    // whole triangles and a last one from 0.25 to 0.3; zero draws nothing.
    for (float turn = 0; turn < material.progress; turn += 1.0f / kEighths) {
        const std::array triangle{centre, onEdge(turn),
                                  onEdge(std::min(turn + 1.0f / kEighths, material.progress))};
        painter.DrawTriangles(material.picture, triangle, std::array{0, 1, 2}, tint, material.blend);
    }
}

} // namespace lf
