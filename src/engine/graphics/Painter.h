#pragma once

#include "engine/graphics/DrawList.h"

#include <span>

namespace lf {

class Camera;

struct Vertex {
    Vec3 position;
    Vec2 uv; // in fractions of the picture, from its bottom left
    Color color;
};

// Projects what renderers draw through one camera and appends it to a draw list, joining neighbours
// that share a texture and a blend mode into one batch.
class Painter {
public:
    // `pixelScale` is the number of display pixels to one screen pixel.
    Painter(DrawList& list, const Camera& camera, float pixelScale);

    // The space in which the following positions are given; at first the world.
    void SetModel(const Affine& localToWorld) { m_localToView = m_worldToView * localToWorld; }
    // How many display pixels one local unit covers at the local origin.
    float PixelsPerUnit() const;
    // How many display pixels one unit of a picture stretched by `scale` over `area` covers where it is
    // seen largest.
    float MostPixelsPerUnit(const Rect& area, Vec2 scale) const;

    // Stretches `window` of the picture (fractions from its bottom left) over `area`. A whole picture is
    // drawn from whichever of its renderings is nearest to the size at which it shows.
    void DrawPicture(const Picture& picture, const Rect& area, Color color, Blend blend = Blend::Alpha,
                     const Rect& window = {0, 0, 1, 1});
    void FillRect(const Rect& area, Color color, Blend blend = Blend::Alpha);
    // With no picture the triangles are plain colour.
    void DrawTriangles(const Picture* picture, std::span<const Vertex> vertices, std::span<const int> indices,
                       Color tint, Blend blend);

    // Covers the camera's whole rectangle.
    void Clear(Color color);

private:
    using Corners = std::array<Vec2, 4>;

    // `uv` is in the texture's fractions and may have a negative size.
    void DrawRect(const Texture* texture, const Rect& area, const Rect& uv, Color color, Blend blend);
    void DrawFlatRect(const Texture* texture, const Rect& area, const Rect& uv, Color color, Blend blend);
    void AddQuad(const Texture* texture, const Corners& corners, const Rect& uv, Color color, Blend blend);
    DrawList::Batch& BatchFor(const Texture* texture, Blend blend);
    Vec2 Project(Vec3 inView) const;

    DrawList& m_list;
    Affine m_worldToView;
    Affine m_localToView;
    Rect m_clip;
    float m_focalLength;
    float m_nearPlane;
};

} // namespace lf
