/*
 * Turns pictures, rectangles and meshes from local units into display-pixel triangles at the end
 * of a draw list. Rectangles pass through `DrawRect` and `DrawFlatRect`, which project their
 * corners and drop what is too near or outside the clip, and end in `AddQuad`; meshes are
 * projected in `DrawTriangles`. Both get their batch from `BatchFor`, which must run before their
 * vertices and indices are pushed because a new batch records the list's current sizes as its
 * start. The space set by `SetModel` stays in force until it is set again.
 */
#include "engine/graphics/Painter.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/Screen.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lf {
namespace {

// The corners run round the edge, so triangles 0-1-2 and 0-2-3 share a diagonal and cover the
// rectangle without overlap.
constexpr std::array<Vec2, 4> kQuadCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};

std::array<std::uint8_t, 4> ToBytes(Color color)
{
    const auto byte = [](float value) {
        // Clamping comes first because converting an out-of-range float to a byte is undefined.
        // Adding a half rounds to nearest: 0.5 gives 128.
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The renderer refuses a whole batch for one coordinate that rounding has pushed off the texture.
Vec2 OnTexture(Vec2 uv)
{
    return glm::clamp(uv, 0.0f, 1.0f);
}

Rect Cell(const Rect& whole, int column, int row, int cells)
{
    const Vec2 corner = whole.PointAt(Vec2(column, row) / float(cells));
    return {corner.x, corner.y, whole.width / float(cells), whole.height / float(cells)};
}

} // namespace

Painter::Painter(DrawList& list, const Camera& camera, float pixelScale)
    : m_list(list), m_worldToView(camera.WorldToView()), m_localToView(m_worldToView),
      m_focalLength(camera.FocalLength() * pixelScale), m_nearPlane(camera.nearPlane)
{
    const Rect rect = camera.PixelRect();
    // The camera's rectangle counts y upwards and the list downwards, so the top edge becomes the
    // origin: a rectangle reaching y 300 on a screen 1000 high starts at 700, before scaling.
    m_clip = {rect.x * pixelScale, (Screen::kHeight - rect.Max().y) * pixelScale, rect.width * pixelScale,
              rect.height * pixelScale};
}

float Painter::PixelsPerUnit() const
{
    return Length(m_localToView.y) * m_focalLength / std::max(m_localToView.origin.z, m_nearPlane);
}

float Painter::MostPixelsPerUnit(const Rect& area, Vec2 scale) const
{
    // A picture stretched more one way than the other, or turned towards the viewer, is magnified most
    // along its longer stretch and at its nearest corner.
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& corner : kQuadCorners)
        nearest = std::min(nearest, m_localToView.Point(Vec3(area.PointAt(corner), 0)).z);
    // Each axis length includes the model's own scale, so an enlarged object also asks for a finer
    // rendering.
    const float stretch = std::max(Length(m_localToView.x) * scale.x, Length(m_localToView.y) * scale.y);
    return stretch * m_focalLength / std::max(nearest, m_nearPlane);
}

void Painter::DrawPicture(const Picture& picture, const Rect& area, Color color, Blend blend,
                          const Rect& window)
{
    constexpr Rect kWhole{0, 0, 1, 1};

    // A finer rendering is trimmed to its own ink, so only a whole picture can take its place.
    if (picture.closer && window == kWhole && picture.bounds.height != 0) {
        // Trimmed bounds must keep their place: if 2 units are stretched over 6, the scale is 3,
        // and a rendering starting 0.1 units further right is shifted by 0.3. A mirrored area
        // gives a negative scale, hence the absolute value below.
        const Vec2 scale = area.Size() / picture.bounds.Size();
        const Picture& shown = picture.RenderingFor(MostPixelsPerUnit(area, glm::abs(scale)));
        if (&shown != &picture) {
            const Vec2 corner = area.Min() + (shown.bounds.Min() - picture.bounds.Min()) * scale;
            const Vec2 size = shown.bounds.Size() * scale;
            DrawPicture(shown, {corner.x, corner.y, size.x, size.y}, color, blend);
            return;
        }
    }
    const Vec2 from = picture.TextureUv(window.Min());
    // Texture v runs downwards, so the height comes out negative: a whole picture filling its
    // texture gives from (0, 1) and size (1, -1).
    const Vec2 size = picture.TextureUv(window.Max()) - from;
    DrawRect(picture.texture, area, {from.x, from.y, size.x, size.y}, color, blend);
}

void Painter::FillRect(const Rect& area, Color color, Blend blend)
{
    DrawRect(nullptr, area, {}, color, blend);
}

void Painter::DrawTriangles(const Picture* picture, std::span<const Vertex> vertices,
                            std::span<const int> indices, Color tint, Blend blend)
{
    const auto isTooNear = [&](const Vertex& vertex) {
        return m_localToView.Point(vertex.position).z < m_nearPlane;
    };
    // Triangles aren't cut at the near plane, so one vertex in front of it drops the whole mesh;
    // projecting it could divide by zero or flip it.
    if (indices.empty() || tint.a <= 0 || std::ranges::any_of(vertices, isTooNear))
        return;

    DrawList::Batch& batch = BatchFor(picture ? picture->texture : nullptr, blend);
    for (const Vertex& vertex : vertices) {
        m_list.vertices.push_back({Project(m_localToView.Point(vertex.position)),
                                   ToBytes(vertex.color * tint),
                                   picture ? OnTexture(picture->TextureUv(vertex.uv)) : Vec2()});
    }
    for (const int index : indices)
        m_list.indices.push_back(batch.vertexCount + index);
    batch.vertexCount += static_cast<int>(vertices.size());
    batch.indexCount += static_cast<int>(indices.size());
}

void Painter::Clear(Color color)
{
    Corners corners;
    // The clip is already in display pixels, so its corners skip projection and the current model
    // has no effect.
    std::ranges::transform(kQuadCorners, corners.begin(),
                           [&](Vec2 corner) { return m_clip.PointAt(corner); });
    AddQuad(nullptr, corners, {}, color, Blend::Alpha);
}

// Triangles are textured without perspective, so a rectangle that leans away is cut into small ones.
void Painter::DrawRect(const Texture* texture, const Rect& area, const Rect& uv, Color color, Blend blend)
{
    constexpr float kUnnoticedLean = 0.05f;
    constexpr int kCellsWhenLeaning = 8;

    if (color.a <= 0)
        return;
    // This bounds the depth difference across the rectangle in view units: an axis with z 0.01
    // over a width of 4 gives 0.04 and stays one quad, while a width of 6 gives 0.06 and makes 64.
    const float lean = std::abs(m_localToView.x.z * area.width) + std::abs(m_localToView.y.z * area.height);
    if (lean < kUnnoticedLean) {
        DrawFlatRect(texture, area, uv, color, blend);
        return;
    }
    for (int row = 0; row < kCellsWhenLeaning; ++row) {
        for (int column = 0; column < kCellsWhenLeaning; ++column) {
            DrawFlatRect(texture, Cell(area, column, row, kCellsWhenLeaning),
                         Cell(uv, column, row, kCellsWhenLeaning), color, blend);
        }
    }
}

void Painter::DrawFlatRect(const Texture* texture, const Rect& area, const Rect& uv, Color color, Blend blend)
{
    Corners corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 inView = m_localToView.Point({area.PointAt(kQuadCorners[i]), 0});
        // Of a leaning rectangle only the cells that come too near vanish, not the whole.
        if (inView.z < m_nearPlane)
            return;
        corners[i] = Project(inView);
    }

    // Rotation or mirroring can make any corner the outermost, so all four are compared.
    const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    if (high.x > m_clip.x && high.y > m_clip.y && low.x < m_clip.Max().x && low.y < m_clip.Max().y)
        AddQuad(texture, corners, uv, color, blend);
}

void Painter::AddQuad(const Texture* texture, const Corners& corners, const Rect& uv, Color color,
                      Blend blend)
{
    DrawList::Batch& batch = BatchFor(texture, blend);
    const auto bytes = ToBytes(color);
    for (std::size_t i = 0; i < corners.size(); ++i)
        m_list.vertices.push_back({corners[i], bytes, OnTexture(uv.PointAt(kQuadCorners[i]))});
    for (const int index : kQuadIndices)
        m_list.indices.push_back(batch.vertexCount + index);
    batch.vertexCount += corners.size();
    batch.indexCount += kQuadIndices.size();
}

DrawList::Batch& Painter::BatchFor(const Texture* texture, Blend blend)
{
    std::vector<DrawList::Batch>& batches = m_list.batches;
    // Only the last batch may be joined, since reaching further back would change what covers
    // what: textures A, B, A make three batches. The reference holds until the next call, which
    // may move the batches.
    if (batches.empty() || batches.back().texture != texture || batches.back().blend != blend ||
        batches.back().clip != m_clip) {
        batches.push_back({texture, blend, m_clip, static_cast<int>(m_list.vertices.size()),
                           static_cast<int>(m_list.indices.size())});
    }
    return batches.back();
}

Vec2 Painter::Project(Vec3 inView) const
{
    // Callers must have checked the depth against the near plane. With a focal length of 1000, the
    // point (1, 2, 10) lands 100 pixels right of and 200 above the clip's centre.
    return m_clip.Centre() + Vec2(inView.x, -inView.y) * (m_focalLength / inView.z);
}

} // namespace lf
