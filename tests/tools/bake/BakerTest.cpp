/*
 * Runs the bake code on small inline inputs and checks the results down to single texels. SVG text
 * goes through `Rasteriser`, which needs `rsvg-convert` installed, and comes back as cutouts; one
 * test carries these on through `SaveCutouts` and `PackAtlas` and reads the bundled manifest. The
 * QOI encoder and the page planner are fed from random generators with a fixed seed, so that a
 * failure repeats. The last two tests hold tables of broken drawings and rigs, each with a part of
 * the message it must raise.
 */
#include "bake/Atlas.h"
#include "bake/Packer.h"
#include "bake/Rasteriser.h"
#include "bake/RigCompiler.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <random>

namespace lf::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Texel kRed{255, 0, 0, 255};
constexpr Texel kBlue{0, 0, 255, 255};

// A density of 100 over `kSvgUnitsPerWorldUnit` of 100 gives one texel per SVG unit, so the tests
// can count texels straight from the coordinates in the SVG.
std::string Svg(const std::string& attributes, const std::string& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' data-density='100' " + attributes + ">" + body + "</svg>";
}

std::vector<Cutout> Cut(const std::string& svg)
{
    // The process id keeps test processes that run at the same time from sharing scratch files.
    const Path scratch = testing::TempDir() + "baker" + std::to_string(getpid());
    return Rasteriser("rsvg-convert", scratch).Cut(Drawing(svg), "test");
}

TEST(Baker, CutsEachPieceOutAloneTrimmedAndPivoted)
{
    // The larger sheet is sketched first and then drawn through a window.
    for (const std::string viewBox : {"viewBox='0 0 100 100'", "viewBox='-400 -300 1000 1000'"}) {
        // The circle lies over the whole arm, from 10 to 70 both ways, so red texels in the arm
        // show that its neighbours were taken away. `use` works only if `defs` survives that. The
        // green background has no `data-pivot` and so yields no cutout.
        const auto cutouts = Cut(Svg(viewBox, R"(
            <defs><rect id='block' width='20' height='10'/></defs>
            <rect width='100' height='100' fill='green'/>
            <g id='arm' data-pivot='30 45'><use href='#block' x='30' y='40' fill='red'/></g>
            <g id='body' data-pivot='0 0'><circle cx='40' cy='40' r='30' fill='blue'/></g>)"));

        ASSERT_EQ(cutouts.size(), 2u);
        const Cutout& arm = cutouts[0];
        EXPECT_EQ(arm.name, "test/arm");
        // The block starts at (30, 40) and one clear texel is kept around it, so the box starts at
        // (29, 39). Less the pivot (30, 45), that is (-1, -6), and 20 by 10 grows to 22 by 12. The
        // larger viewBox must give the same numbers.
        EXPECT_EQ(arm.box.corner, glm::dvec2(-1, -6));
        EXPECT_EQ(arm.box.size, glm::dvec2(22, 12));
        EXPECT_EQ(arm.bitmap.At(2, 2), kRed);
        EXPECT_EQ(arm.bitmap.At(1, 1), (Texel{255, 0, 0, 0})) << "clear, but of its neighbour's colour";
    }
}

TEST(Baker, BordersRepeatTheEdgeOrForATileTheOppositeOne)
{
    // Columns 0 to 3 are red and 4 to 7 blue. Texel (0, 0) lies in the border: clamped it repeats
    // column 0, wrapped it comes from the right end.
    const std::string flag =
        "<rect width='4' height='4' fill='red'/><rect x='4' width='4' height='4' fill='blue'/>";
    EXPECT_EQ(Cut(Svg("viewBox='0 0 8 4'", flag))[0].bitmap.At(0, 0), kRed);
    EXPECT_EQ(Cut(Svg("viewBox='0 0 8 4' data-tile='true'", flag))[0].bitmap.At(0, 0), kBlue);
}

TEST(Baker, PagesSurviveEncoding)
{
    // Steps of every size, and runs of every length, reach all the kinds of chunk.
    std::mt19937 random(1);
    Bitmap bitmap(256, 64);
    Texel texel;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // Row `y` moves each colour by -y to y, wrapping within the byte. Row 0 does not move
            // at all, so its 256 equal texels outlast the longest run of 62 and must be split.
            for (std::uint8_t* channel : {&texel.r, &texel.g, &texel.b})
                *channel += random() % (2 * y + 1) - y;
            // Alpha changes on some texels only, because any change of it forces the longest chunk
            // and would hide the others.
            texel.a += y > 0 && x % 7 == 0;
            // Going back to the texel three places left gives a colour seen shortly before, which
            // the encoder can write as an index.
            bitmap.At(x, y) = x % 5 == 4 ? bitmap.At(x - 3, y) : texel;
        }
    }

    const std::vector<std::uint8_t> bytes = bitmap.EncodeQoi();
    // Decoding goes through SDL_image, so the encoder is held to the format and not merely to
    // itself.
    const Bitmap decoded = Bitmap::Decode(std::string(bytes.begin(), bytes.end()));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x)
            ASSERT_EQ(decoded.At(x, y), bitmap.At(x, y)) << x << ", " << y;
    }
}

TEST(Baker, PacksEverythingOnceWithoutOverlapOnSmallPages)
{
    std::mt19937 random(1);
    // The first is wider than a page may normally be, and the second fills one exactly.
    std::vector<glm::ivec2> sizes = {{3000, 40}, {2048, 2048}};
    while (sizes.size() < 80)
        sizes.push_back({1 + random() % 700, 1 + random() % 700});

    std::vector<int> timesPlaced(sizes.size());
    for (const PagePlan& page : PlanPages(sizes)) {
        // A page may exceed 2048 only when it holds a single oversized picture.
        EXPECT_TRUE(page.places.size() == 1 || std::max(page.size.x, page.size.y) <= 2048);
        for (const auto& [index, corner] : page.places) {
            ++timesPlaced[index];
            const glm::ivec2 end = corner + sizes[index];
            EXPECT_TRUE(end.x <= page.size.x && end.y <= page.size.y);
            for (const auto& other : page.places) {
                const glm::ivec2 otherEnd = other.corner + sizes[other.index];
                // The ends are exclusive, so pictures that merely touch do not overlap. The inner
                // loop also meets the picture itself, which must be the one overlap found.
                const bool overlaps = corner.x < otherEnd.x && other.corner.x < end.x &&
                                      corner.y < otherEnd.y && other.corner.y < end.y;
                EXPECT_EQ(overlaps, other.index == index);
            }
        }
    }
    // A picture left out would count 0, and one placed twice 2.
    EXPECT_THAT(timesPlaced, testing::Each(1));
    // Two pictures of equal height go side by side, and the page shrinks to fit them.
    EXPECT_EQ(PlanPages({{30, 20}, {10, 20}})[0].size, glm::ivec2(40, 20));
}

// A picture seen magnified asks for finer renderings, which go on pages of their own so that the game
// can let them go when they are not seen.
TEST(Baker, CutsAPictureAgainAtEachFinerDensityAndPacksEachRenderingApart)
{
    const std::string svg =
        Svg("viewBox='0 0 100 100' data-close='200 400'",
            "<g id='dot' data-pivot='50 50'><rect x='40' y='40' width='20' height='20'/></g>"
            "<g id='bar' data-pivot='0 0'><rect width='50' height='10'/></g>");
    const Path scratch = testing::TempDir() + "baker" + std::to_string(getpid());
    const std::vector<Cutout> cutouts = Rasteriser("rsvg-convert", scratch).CutEveryRendering(svg, "test");
    // Two pieces, each at the drawing's own density of 100 and at 200 and 400.
    ASSERT_EQ(cutouts.size(), 6u);
    for (int closeUp = -1; closeUp < 2; ++closeUp) {
        // Each rendering lists its pieces by name, so `bar` precedes `dot` although it is drawn
        // later. The dots are thus at 1, 3 and 5.
        const Cutout& dot = cutouts[2 * (closeUp + 1) + 1];
        EXPECT_EQ(dot.name, "test/dot");
        EXPECT_EQ(dot.closeUp, closeUp);
        // 20 units at 1, 2 and 4 texels a unit, a clear texel each side, and the border.
        EXPECT_EQ(dot.bitmap.Width(), (20 << (closeUp + 1)) + 2 + 2 * Cutout::kBorder);
    }

    const auto bundle = nlohmann::json::from_cbor(PackAtlas({SaveCutouts(cutouts)}));
    const nlohmann::json& manifest = bundle.at("manifest");
    ASSERT_EQ(manifest.at("pages").size(), 3u);
    // The key is left out, not set to false, on pages of the drawing's own density.
    EXPECT_FALSE(manifest.at("pages")[0].contains("closeUp"));
    EXPECT_TRUE(manifest.at("pages")[1].at("closeUp"));
    EXPECT_TRUE(manifest.at("pages")[2].at("closeUp"));
    for (const char* name : {"test/dot", "test/bar"}) {
        const nlohmann::json& picture = manifest.at("pictures").at(name);
        EXPECT_EQ(picture.at("page"), 0);
        ASSERT_EQ(picture.at("closeUps").size(), 2u);
        EXPECT_EQ(picture.at("closeUps")[0].at("page"), 1);
        EXPECT_EQ(picture.at("closeUps")[1].at("page"), 2);
    }
}

TEST(Baker, SaysWhatIsWrongWithADrawing)
{
    // The messages come from different stages: the parser, the checks in the `Drawing`
    // constructor, and the cutting itself for a piece that is valid but leaves no ink. In
    // `data-close`, 50 fails because it is below the density of 100 that `Svg` sets.
    const std::pair<std::string, std::string> cases[] = {
        {"<svg>\n<g>\n</svg>", "line 3"},
        {Svg("", ""), "viewBox"},
        {Svg("viewBox='0 0 9 9'", "<g id='a' data-pivot='1'/>"), "data-pivot"},
        {Svg("viewBox='0 0 9 9'", "<g id='a' data-pivot='1 1'/><g id='a' data-pivot='1 1'/>"),
         "id of its own"},
        {Svg("viewBox='0 0 9 9'", "<g id='a' data-pivot='1 1'/>"), "\"a\" draws nothing"},
        {Svg("viewBox='0 0 9 9' data-close='400 200'", ""), "data-close must rise"},
        {Svg("viewBox='0 0 9 9' data-close='50'", ""), "data-close must rise"},
        {Svg("viewBox='0 0 9 9' data-close='many'", ""), "data-close"},
    };
    for (const auto& [svg, complaint] : cases)
        EXPECT_THAT([&svg = svg] { Cut(svg); }, ThrowsMessage<std::exception>(HasSubstr(complaint)));
}

TEST(Baker, SaysWhatIsWrongWithARig)
{
    // The arm is empty, which cutting would refuse, but a rig is compiled against the sheet's
    // `Drawing` without rendering it.
    const Drawing sheet(Svg("viewBox='0 0 9 9'", "<g id='arm' data-pivot='1 1'/>"));
    const auto withBones = [](const std::string& bones) {
        return R"({"clips": {}, "bones": [)" + bones + "]}";
    };
    const auto withMoves = [](const std::string& moves) {
        return R"({"bones": [{"name": "a"}], "clips": {"idle": {"length": 1, "bones": )" + moves + "}}}";
    };
    // A key such as "a b" names several bones at once, and the complaint picks out the one that is
    // missing. In the last case the times, which come first in each pair, run from 1 back to 0.
    const std::pair<std::string, std::string> cases[] = {
        {withBones(R"({"name": "a", "piece": "leg"})"), "bone a: the sheet has no piece named leg"},
        {withBones(R"({"name": "a", "parent": "b"})"), "no bone named b"},
        {withBones(R"({"name": "a", "parent": "b"}, {"name": "b", "parent": "a"})"), "circle"},
        {withBones(R"({"name": "a", "miror": true})"), "miror"},
        {withMoves(R"({"a b": {"x": [[0, 1]]}})"), "clip idle: b x: there is no bone"},
        {withMoves(R"({"a": {"spin": [[0, 1]]}})"), "no such channel"},
        {withMoves(R"({"a": {"x": [[1, 0], [0, 1]]}})"), "order of time"},
    };
    for (const auto& [rig, complaint] : cases) {
        const auto compile = [&sheet, &rig = rig] { CompileRig(rig, sheet, "test"); };
        EXPECT_THAT(compile, ThrowsMessage<std::exception>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace lf::bake
