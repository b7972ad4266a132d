#include "bullets/DrawBullets.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;

class DrawBulletsTest : public EngineTest {
protected:
    DrawBulletsTest()
    {
        batch.bulletType = 2;
        batch.bulletRed = 0.5f;
        batch.frameWidth = batch.frameHeight = 20;
        RunFrames(1);
    }

    // What one frame of quads shows: for each quad its colour, its first picture corner and its
    // triangles, counted from the quad's first corner.
    struct Quad {
        Color color;
        Vec2 uv;
        std::vector<int> triangles;
        bool operator==(const Quad&) const = default;
    };
    std::vector<Quad> Shown() const
    {
        std::vector<Quad> quads;
        const auto vertices = batch.ShownVertices();
        const auto indices = batch.ShownIndices();
        for (std::size_t quad = 0; quad * 4 < vertices.size(); ++quad) {
            std::vector<int> triangles;
            for (std::size_t i = 0; i < 6; ++i)
                triangles.push_back(indices[quad * 6 + i] - static_cast<int>(quad * 4));
            quads.push_back({vertices[quad * 4].color, vertices[quad * 4].uv, triangles});
        }
        return quads;
    }

    DrawBullets& batch = NewObject("batch").AddComponent<DrawBullets>();
};

// The batch writes triangles, picture corners and colour ahead, for the quads of its own picture;
// another mesh or a new colour must still come out as drawn, in both of its buffers.
TEST_F(DrawBulletsTest, EveryQuadShowsItsOwnColourCornersAndTriangles)
{
    const MeshStruct other = {.uv = {Vec2(0.75f, 0.5f)}, .triangles = {3, 2, 1, 0, 1, 2}};
    const std::vector<int> usual{0, 1, 2, 1, 0, 3};
    const Vec2 usualUv(0, 0);
    const Color red{0.5f, 1, 1, 1};
    for (int frame = 0; frame < 2; ++frame) {
        DrawBullets::DrawBullet(0, 0, 1, 2, 0);
        batch.drawMesh(other, 0, 0, 0, 1, 1, 0, 0.25f, 0.25f, 0.25f, 0.5f);
        DrawBullets::DrawBullet(1, 0, 1, 2, 90);
        RunFrames(1);
        EXPECT_THAT(Shown(), ElementsAre(Quad{red, usualUv, usual},
                                         Quad{{0.25f, 0.25f, 0.25f, 0.5f}, {0.75f, 0.5f}, {3, 2, 1, 0, 1, 2}},
                                         Quad{red, usualUv, usual}))
            << "frame " << frame;
    }
    const auto threeQuadsShow = [&](const Quad& each) {
        for (int frame = 0; frame < 2; ++frame) {
            for (int quad = 0; quad < 3; ++quad)
                DrawBullets::DrawBullet(0, 0, 1, 2, 0);
            RunFrames(1);
            EXPECT_THAT(Shown(), ElementsAre(each, each, each)) << "frame " << frame;
        }
    };
    threeQuadsShow({red, usualUv, usual});
    batch.bulletGreen = 0;
    threeQuadsShow({{0.5f, 0, 1, 1}, usualUv, usual});
}

// Whole degrees take a quicker way than fractions; both must turn a quad alike, down to the bit, over
// the first two turns where bullets fly, beyond them, below 0 and at the upright 0.
TEST_F(DrawBulletsTest, WholeDegreesTurnAQuadAsTheirFloatsDo)
{
    const auto corners = [&](auto rotation) {
        DrawBullets::DrawBullet(1.25f, -0.5f, 1.5f, 2, rotation);
        RunFrames(1);
        std::vector<Vec3> positions;
        for (const Vertex& vertex : batch.ShownVertices())
            positions.push_back(vertex.position);
        return positions;
    };
    for (const int rotation : {0, 1, 90, 179, 180, 359, 360, 361, 539, 719, 720, 1085, -1, -90, -360, -725}) {
        const std::vector<Vec3> whole = corners(rotation);
        ASSERT_EQ(whole.size(), 4u);
        EXPECT_EQ(whole, corners(static_cast<float>(rotation))) << rotation;
    }
    EXPECT_NE(corners(90), corners(90.5f));
}

} // namespace
} // namespace lf
