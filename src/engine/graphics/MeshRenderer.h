#pragma once

#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace lf {

// Triangles in local units, three indices each. Their texture coordinates span the material's picture,
// wherever that lies in its atlas.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    // Keeps the storage.
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
};

// Shows a mesh that its owner may refill, or swap for another, in any frame.
class MeshRenderer final : public Renderer {
public:
    Mesh mesh;

    void Draw(Painter& painter) const override
    {
        painter.DrawTriangles(material.picture, mesh.vertices, mesh.indices, material.color, material.blend);
    }
};

} // namespace lf
