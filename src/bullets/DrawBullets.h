#pragma once

#include "bullets/MeshStruct.h"
#include "engine/graphics/Painter.h"
#include "engine/graphics/Renderer.h"

namespace lf {

// Draws all plain bullets of one picture at once. Bullets queue their quads anew in every frame; the
// late step puts them on show.
class DrawBullets final : public Renderer {
public:
    static constexpr int kBatchCount = 10;
    static constexpr std::size_t kQuadIndexCount = 6;

    int bulletType = 0; // the number of this batch
    float bulletScale = 1;
    float bulletRed = 1, bulletGreen = 1, bulletBlue = 1;
    int bulletFrames = 4; // side by side in the picture; the first is shown
    int frameWidth = 0;   // in hundredths of a unit
    int frameHeight = 0;
    std::string sortingLayerName = "16";

    // The most quads a batch was once thought to need; its lists grow as far as a frame asks.
    static constexpr int NUM_QUADS = 5000;
    static constexpr Color WHITE{1, 1, 1, 1};
    static inline const Rotation identity{};
    static constexpr Vec3 one{1, 1, 1};
    // The axis about which the quads are turned, toward the viewer.
    static constexpr Vec3 back{0, 0, -1};

    // Turns the picture so that its top points along `rotation`, except that exactly 0 leaves it
    // upright. Does nothing when the scene has no such batch.
    static void DrawBullet(float x, float y, float size, int type, float rotation);
    // The same for a whole number of degrees, as nearly every bullet flies, without the tests that a
    // fraction of a degree needs.
    static void DrawBullet(float x, float y, float size, int type, int rotation);
    // Drops what every batch shows and has queued.
    static void ResetAll();

    // Queues a copy of `m` at (`x`, -`y`, `z`).
    void drawMesh(const MeshStruct& m, float x, float y, float z, float hscale, float vscale, float rotation,
                  float cr, float cg, float cb, float a);
    // Shows ready-made triangles until the next late step.
    void setMesh(std::span<const Vec3> verticies, std::span<const int> indices, std::span<const Vec2> uvs);
    void Reset();

    std::span<const Vertex> ShownVertices() const { return mesh.Vertices(); }
    std::span<const int> ShownIndices() const { return mesh.Indices(); }
    void Draw(Painter& painter) const override;

private:
    // Storage that only ever grows, and how much of it is in use.
    // One frame's quads. Each vertex carries its corner, picture corner and colour together, so that
    // `verts` also holds what might be kept as lists of their own, `uvs` and `colours`.
    struct Buffer {
        std::vector<Vertex> verts;
        std::vector<int> triangles;
        std::size_t vertIndex = 0; // vertices queued
        std::size_t triangleIndex = 0;
        // How many of the first quads hold the triangles, picture corners and colour below, written
        // ahead: nearly every quad has the same ones, and only its corners change.
        std::size_t readyQuads = 0;
        std::array<int, kQuadIndexCount> quadTriangles{};
        std::array<Vec2, 4> quadUvs{};
        Color color;

        void Clear() { vertIndex = triangleIndex = 0; }
        // Room for `quads` more.
        void MakeRoom(std::size_t quads);
        void WriteAhead(std::size_t quad);
        std::span<const Vertex> Vertices() const { return {verts.data(), vertIndex}; }
        std::span<const int> Indices() const { return {triangles.data(), triangleIndex}; }
    };

    void Start() override;
    void LateUpdate() override;

    static DrawBullets* Batch(int type);
    // One bullet's quad, in the batch's own colour.
    template <class Rotation>
    void QueueBullet(float x, float y, float size, Rotation rotation);
    // The quick way for nearly every quad of the colour written ahead, with the top of the picture along
    // `heading`; false when the quad must be written whole.
    bool QueueWrittenAhead(float x, float y, float z, float hscale, float vscale, Vec2 heading);
    void QueueAnew(const MeshStruct& m, float x, float y, float z, float hscale, float vscale, float rotation,
                   const Color& color);

    // The batches by number, for the whole run: a later scene's batch takes over the number.
    static inline std::array<Ref<DrawBullets>, kBatchCount> inst;

    // The batch's own quad.
    MeshStruct test;
    // The two sets of quads take turns: bullets queue into `meshBuffer` while `mesh` is on show.
    Buffer meshBuffer;
    Buffer mesh;
    std::size_t lastVertIndex = 0; // vertices of the last set put on show
};

} // namespace lf
