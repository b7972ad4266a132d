#include "bullets/DrawBullets.h"

#include "core/Util.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace lf {
namespace {

constexpr std::size_t kQuadVertices = 4;
constexpr std::size_t kQuadIndices = DrawBullets::kQuadIndexCount;
// Enough for a whole ring of pattern bullets in one colour, so that play never allocates.
constexpr std::size_t kUsualMostQuads = 2560;
constexpr float kPixelsPerUnit = 100;
constexpr int kFullTurn = 360;

// Where the top of the picture points, for a whole number of degrees.
[[gnu::always_inline]] inline Vec2 UpFor(int rotation)
{
    if (rotation == 0)
        return {0, 1};
    // Enemy bullets come turned by half a circle, so within the first two turns. Which of the two is a
    // toss-up from bullet to bullet, so it is found without a jump that would guess wrong half the time.
    const int dir = static_cast<unsigned>(rotation) < 2 * kFullTurn
                        ? rotation - (kFullTurn & -static_cast<int>(rotation >= kFullTurn))
                        : Util::WrapDir(rotation);
    return {Util::GetCosValue(dir), Util::GetSinValue(dir)};
}

// Nearly all bullets fly at whole degrees.
[[gnu::always_inline]] inline Vec2 UpFor(float rotation)
{
    const int whole = static_cast<int>(rotation);
    if (static_cast<float>(whole) == rotation) [[likely]]
        return UpFor(whole);
    return {std::cos(rotation * kDegToRad), std::sin(rotation * kDegToRad)};
}

std::uint32_t BitsOf(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// Bit for bit, which is quicker than comparing four numbers and never takes one colour for another.
bool IsSameColour(const Color& a, const Color& b)
{
    using Bits = std::array<std::uint64_t, 2>;
    const Bits x = std::bit_cast<Bits>(a);
    const Bits y = std::bit_cast<Bits>(b);
    return ((x[0] ^ y[0]) | (x[1] ^ y[1])) == 0;
}

} // namespace

void DrawBullets::Buffer::MakeRoom(std::size_t quads)
{
    const std::size_t capacity = std::min(verts.size() / kQuadVertices, triangles.size() / kQuadIndices);
    const std::size_t total = capacity + quads;
    verts.resize(std::max(verts.size(), total * kQuadVertices));
    triangles.resize(std::max(triangles.size(), total * kQuadIndices));
    if (readyQuads < capacity)
        return;
    for (std::size_t quad = capacity; quad < total; ++quad)
        WriteAhead(quad);
    readyQuads = total;
}

void DrawBullets::Buffer::WriteAhead(std::size_t quad)
{
    for (std::size_t i = 0; i < kQuadIndices; ++i)
        triangles[quad * kQuadIndices + i] = static_cast<int>(quad * kQuadVertices) + quadTriangles[i];
    for (std::size_t i = 0; i < kQuadVertices; ++i)
        verts[quad * kQuadVertices + i] = {{}, quadUvs[i], color};
}

DrawBullets* DrawBullets::Batch(int type)
{
    return type < 0 || type >= kBatchCount ? nullptr : inst[type].Get();
}

template <class Rotation>
[[gnu::always_inline]] inline void DrawBullets::QueueBullet(float x, float y, float size, Rotation rotation)
{
    // Bit for bit as in `IsSameColour`, but where the parts lie: a colour put together first would have
    // to be read back from memory.
    const Color& queued = meshBuffer.color;
    const bool isSameColour =
        ((BitsOf(bulletRed) ^ BitsOf(queued.r)) | (BitsOf(bulletGreen) ^ BitsOf(queued.g)) |
         (BitsOf(bulletBlue) ^ BitsOf(queued.b)) | (BitsOf(1.0f) ^ BitsOf(queued.a))) == 0;
    if (!isSameColour || !QueueWrittenAhead(x, -y, 0, size, size, UpFor(rotation)))
        QueueAnew(test, x, -y, 0, size, size, static_cast<float>(rotation),
                  {bulletRed, bulletGreen, bulletBlue, 1});
}

void DrawBullets::DrawBullet(float x, float y, float size, int type, float rotation)
{
    if (DrawBullets* batch = Batch(type))
        batch->QueueBullet(x, y, size, rotation);
}

void DrawBullets::DrawBullet(float x, float y, float size, int type, int rotation)
{
    if (DrawBullets* batch = Batch(type))
        batch->QueueBullet(x, y, size, rotation);
}

void DrawBullets::ResetAll()
{
    for (const Ref<DrawBullets>& batch : inst) {
        if (batch)
            batch->Reset();
    }
}

void DrawBullets::drawMesh(const MeshStruct& m, float x, float y, float z, float hscale, float vscale,
                           float rotation, float cr, float cg, float cb, float a)
{
    const Color color = cr == 1 && cg == 1 && cb == 1 && a == 1 ? WHITE : Color{cr, cg, cb, a};
    if (&m != &test || !IsSameColour(color, meshBuffer.color) ||
        !QueueWrittenAhead(x, y, z, hscale, vscale, UpFor(rotation)))
        QueueAnew(m, x, y, z, hscale, vscale, rotation, color);
}

// A quad written ahead has room, triangles, picture corners and colour: only its corners change. The
// batch's own quad is an upright rectangle, so two sides and two heights make them.
[[gnu::always_inline]] inline bool DrawBullets::QueueWrittenAhead(float x, float y, float z, float hscale,
                                                                  float vscale, Vec2 heading)
{
    Buffer& out = meshBuffer;
    if (out.vertIndex / kQuadVertices >= out.readyQuads) [[unlikely]]
        return false;
    const Vec2 right = Vec2(heading.y, -heading.x) * hscale;
    const Vec2 up = heading * vscale;
    const Vec2 origin(x, -y);
    const Vec2 left = right * test.vertices[0].x;
    const Vec2 rightSide = right * test.vertices[1].x;
    const Vec2 bottom = up * test.vertices[0].y;
    const Vec2 top = up * test.vertices[1].y;
    const float depth = z + test.vertices[0].z;
    Vertex* vertices = &out.verts[out.vertIndex];
    vertices[0].position = {origin + left + bottom, depth};
    vertices[1].position = {origin + rightSide + top, depth};
    vertices[2].position = {origin + rightSide + bottom, depth};
    vertices[3].position = {origin + left + top, depth};
    out.vertIndex += kQuadVertices;
    out.triangleIndex += kQuadIndices;
    return true;
}

void DrawBullets::QueueAnew(const MeshStruct& m, float x, float y, float z, float hscale, float vscale,
                            float rotation, const Color& color)
{
    Buffer& out = meshBuffer;
    if (out.vertIndex + kQuadVertices > out.verts.size() ||
        out.triangleIndex + kQuadIndices > out.triangles.size())
        out.MakeRoom(kUsualMostQuads);
    const bool isOwnQuad = &m == &test;
    if (isOwnQuad && !IsSameColour(color, out.color)) {
        // Every quad written ahead has the old colour.
        out.color = color;
        out.readyQuads = 0;
    }

    const Vec2 heading = UpFor(rotation);
    const Vec2 right = Vec2(heading.y, -heading.x) * hscale;
    const Vec2 up = heading * vscale;
    Vertex* vertices = &out.verts[out.vertIndex];
    for (std::size_t i = 0; i < kQuadVertices; ++i) {
        const Vec3 corner = m.vertices[i];
        vertices[i] = {{Vec2(x, -y) + right * corner.x + up * corner.y, z + corner.z}, m.uv[i], color};
    }
    const int first = static_cast<int>(out.vertIndex);
    std::ranges::transform(m.triangles, &out.triangles[out.triangleIndex],
                           [=](int index) { return first + index; });
    const std::size_t quad = out.vertIndex / kQuadVertices;
    if (!isOwnQuad)
        out.readyQuads = std::min(out.readyQuads, quad);
    else if (quad == out.readyQuads)
        ++out.readyQuads;
    out.vertIndex += kQuadVertices;
    out.triangleIndex += kQuadIndices;
}

void DrawBullets::setMesh(std::span<const Vec3> verticies, std::span<const int> indices,
                          std::span<const Vec2> uvs)
{
    mesh.verts.clear();
    for (std::size_t i = 0; i < verticies.size(); ++i)
        mesh.verts.push_back({verticies[i], i < uvs.size() ? uvs[i] : Vec2()});
    mesh.triangles.assign(indices.begin(), indices.end());
    mesh.vertIndex = verticies.size();
    mesh.triangleIndex = indices.size();
    mesh.readyQuads = 0;
}

void DrawBullets::Reset()
{
    lastVertIndex = meshBuffer.vertIndex;
    meshBuffer.Clear();
    mesh.Clear();
}

void DrawBullets::Draw(Painter& painter) const
{
    painter.DrawTriangles(material.picture, mesh.Vertices(), mesh.Indices(), material.color, material.blend);
}

void DrawBullets::Start()
{
    inst.at(bulletType) = *this;
    test = MeshStruct::CreateRectMesh(0, 1, 1 / static_cast<float>(bulletFrames), 1,
                                      bulletScale * static_cast<float>(frameWidth) / kPixelsPerUnit,
                                      bulletScale * static_cast<float>(frameHeight) / kPixelsPerUnit, 0, 0);
    SetSortingLayer(sortingLayerName);
    for (Buffer* buffer : {&meshBuffer, &mesh}) {
        buffer->quadTriangles = test.triangles;
        buffer->quadUvs = test.uv;
        buffer->color = {bulletRed, bulletGreen, bulletBlue, 1};
        buffer->MakeRoom(kUsualMostQuads);
    }
}

void DrawBullets::LateUpdate()
{
    lastVertIndex = meshBuffer.vertIndex;
    std::swap(meshBuffer, mesh);
    meshBuffer.Clear();
}

} // namespace lf
