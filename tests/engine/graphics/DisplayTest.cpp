/*
 * Draws small scenes offscreen and checks single pixels, draw calls and the bytes of texture held.
 * A test adds sprites to the fixture's world and asks `Seen`, which draws a whole frame before it
 * reads a pixel. Those draws are also the clock by which undrawn pages are released, so one `Seen`
 * more or less can shift the counts in the tests of page lifetime. Pages that must come from disk
 * are first drawn and saved by the display itself, and `ErrorLog` shows whether reading them
 * failed. The last test casts rays and draws nothing.
 */
#include "engine/graphics/Display.h"

#include "engine/data/Files.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Raycast.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

namespace lf {
namespace {

constexpr Color kBlack = Color::Hex(0x000000);
constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kGreen = Color::Hex(0x00ff00);
constexpr Color kBlue = Color::Hex(0x0000ff);

// Alpha is left out. The limit is one distance over the three channels, so a single channel may be
// about 5 steps of 255 off: enough for rounding, too little for a wrong blend.
MATCHER_P(Is, expected, "")
{
    *result_listener << arg.r << ' ' << arg.g << ' ' << arg.b;
    return Length(Vec3(arg.r - expected.r, arg.g - expected.g, arg.b - expected.b)) < 0.02f;
}

// A camera that shows 10 pixels a unit at z 0, and a picture 4 units square: red above blue.
class DisplayTest : public testing::Test {
protected:
    DisplayTest()
    {
        // At 90 degrees the view reaches as far up as it is deep: 10 units up and 10 down at z 0,
        // so the 200 rows span 20 units.
        camera.fieldOfView = 90;
        for (int row = 0; row < m_texture.height; ++row) {
            const std::uint8_t red = row < m_texture.height / 2 ? 255 : 0;
            m_texture.pixels.insert(m_texture.pixels.end(), {red, 0, std::uint8_t(255 - red), 255});
        }
    }

    static SpriteRenderer& Square(Color color, Vec3 position = {})
    {
        auto& square = NewObject("square", position).AddComponent<SpriteRenderer>();
        square.area = Rect::Centred({4, 4});
        square.color = color;
        return square;
    }

    SpriteRenderer& Flag() { return NewObject("flag").AddComponent<SpriteRenderer>(&m_flag); }

    // Units at z 0 become pixels from the middle, with y turned over because rows count down: (0,
    // 1.5) reads column 150, row 85.
    Color Seen(float x, float y)
    {
        display.Draw();
        return display.Capture().At(int(150 + x * 10), int(100 - y * 10));
    }

    // A page of the display's size, written to `folder`, with a square of `color` in its middle.
    Texture SavePage(const TemporaryFolder& folder, Color color, const std::string& name)
    {
        GameObject& square = Square(color).gameObject;
        display.Draw();
        display.SavePng(folder.PathOf(name));
        square.SetActive(false);
        // Only the size and path are set. With no pixels here, the display has to read the file.
        return Texture{.width = 300, .height = 200, .path = folder.PathOf(name)};
    }

    // The middle of a page that `SavePage` wrote, where its square was.
    static Picture MiddleOf(const Texture& page)
    {
        // Columns 135 to 165 and rows 90 to 110, inside the saved square's 130 to 170 and 80 to
        // 120. The result points at `page`, which must outlive it.
        return {.texture = &page, .region = {0.45f, 0.45f, 0.1f, 0.1f}, .bounds = Rect::Centred({2, 2})};
    }

    // The errors logged while it lives.
    struct ErrorLog {
        ErrorLog() = default;
        // The listener holds `this`, so a copied one would still write to the log it was copied
        // from.
        ErrorLog(const ErrorLog&) = delete;
        ErrorLog& operator=(const ErrorLog&) = delete;

        std::vector<std::string> lines;
        Log::Listener listener{[this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error)
                lines.emplace_back(line);
        }};
    };

    // Members are built in this order, and the world must be there before `NewObject` makes the
    // camera.
    World world;
    Display display{{.width = 300, .height = 200, .isOffscreen = true}};
    Camera& camera = NewObject("camera", {0, 0, -10}).AddComponent<Camera>();
    Texture m_texture{.width = 1, .height = 64};
    Picture m_flag{.texture = &m_texture, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({4, 4})};
};

TEST_F(DisplayTest, LayerBeatsOrderAndOrderBeatsDistance)
{
    Square(kRed, {0, 0, -1});
    SpriteRenderer& far = Square(kGreen);
    SpriteRenderer& farthest = Square(kBlue, {0, 0, 1});
    EXPECT_THAT(Seen(0, 0), Is(kRed));
    far.sortingOrder = 1;
    EXPECT_THAT(Seen(0, 0), Is(kGreen));
    // Order -5 is below green's 1, so only the sorting layer can bring blue to the front.
    farthest.SortAs("1", -5);
    EXPECT_THAT(Seen(0, 0), Is(kBlue));
    EXPECT_EQ(display.DrawCalls(), 1);
    farthest.gameObject.SetLayer(3);
    camera.cullingMask = MaskOf(0);
    EXPECT_THAT(Seen(0, 0), Is(kGreen));
}

TEST_F(DisplayTest, AlphasMultiplyBeforeTheyAreClampedAndTheLetterboxStaysBlack)
{
    camera.clearColor = kBlue;
    SpriteRenderer& square = Square(kRed.WithAlpha(2));
    // 2 * 0.25 gives 0.5. Clamping the 2 to 1 first would leave 0.25 and a bluer mix.
    square.material.color.a = 0.25f;
    EXPECT_THAT(Seen(0, 0), Is(Color{0.5f, 0, 0.5f}));
    square.material.blend = Blend::Add;
    EXPECT_THAT(Seen(0, 0), Is(Color{0.5f, 0, 1}));
    // The picture is 3 wide to 4 high, so it takes the middle 150 of the 300 columns and ends 7.5
    // units from the centre. The clear colour stops there too.
    EXPECT_THAT(Seen(7, 0), Is(kBlue));
    EXPECT_THAT(Seen(8, 0), Is(kBlack));
}

TEST_F(DisplayTest, PicturesTurnCounterClockwiseAndShrinkWithDistance)
{
    Transform& flag = Flag().transform;
    EXPECT_THAT(Seen(0, 1.5f), Is(kRed));
    flag.SetAngle(90);
    EXPECT_THAT(Seen(-1.5f, 0), Is(kRed));
    EXPECT_THAT(Seen(1.5f, 0), Is(kBlue));
    // Twice as far from the camera, the flag looks half as wide and ends at 1 instead of 2.
    flag.SetPosition({0, 0, 10});
    EXPECT_THAT(Seen(-0.8f, 0), Is(kRed));
    EXPECT_THAT(Seen(-1.2f, 0), Is(kBlack));
}

TEST_F(DisplayTest, ALeaningPictureKeepsItsMiddleOnItsPivot)
{
    Transform& flag = Flag().transform;
    flag.SetLocalScale(3);
    // The flag is now 12 units high, with one edge about 4.8 from the camera and the other 15.2.
    // On screen they lie about 6.2 and 2.0 units from the pivot, so a texture spread evenly
    // between them would put the border of red and blue about 2.1 units off. With perspective it
    // stays at 0.
    flag.Rotate(kAxisX, 60);
    EXPECT_THAT(Seen(0, 0.3f), Is(kRed));
    EXPECT_THAT(Seen(0, -0.3f), Is(kBlue));
}

TEST_F(DisplayTest, MaterialsWrapAndFillClockwise)
{
    Material& material = Flag().material;
    // Offsets count up from the bottom and wrap at 1. The point at y 1.5 lies 0.875 up; 1.25 more
    // is 2.125, which wraps to 0.125: blue. At y -0.5, 0.375 becomes 0.625: red.
    material.offset.y = 1.25f;
    EXPECT_THAT(Seen(0, 1.5f), Is(kBlue));
    EXPECT_THAT(Seen(0, -0.5f), Is(kRed));
    material.offset.y = 0;
    // The fill starts at the top and covers 0.4 of a turn, 144 degrees. The four points lie at
    // about 45, 124, 169 and 315 degrees clockwise, so the last two are empty.
    material.SetFloat("_Progress", 0.4f);
    EXPECT_THAT(Seen(1.8f, 1.8f), Is(kRed));
    EXPECT_THAT(Seen(1.5f, -1), Is(kBlue));
    EXPECT_THAT(Seen(0.3f, -1.5f), Is(kBlack));
    EXPECT_THAT(Seen(-1, 1), Is(kBlack));
}

TEST_F(DisplayTest, TextureBytesCountTheDrawnPagesOfTheSceneOnce)
{
    Texture wide{.width = 8, .height = 2, .pixels = std::vector<std::uint8_t>(8 * 2 * 4, 255)};
    Picture band{.texture = &wide, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({2, 1})};
    Flag();
    display.Draw();
    display.Draw();
    EXPECT_EQ(display.TextureBytes(), 1 * 64 * 4);
    NewObject("band", {3, 0, 0}).AddComponent<SpriteRenderer>(&band);
    display.Draw();
    EXPECT_EQ(display.TextureBytes(), 1 * 64 * 4 + 8 * 2 * 4);

    world.AddScene("next", [&] {
        NewObject("camera", {0, 0, -10}).AddComponent<Camera>();
        NewObject("band").AddComponent<SpriteRenderer>(&band);
    });
    world.LoadSceneNow("next");
    display.Draw();
    EXPECT_EQ(display.TextureBytes(), 8 * 2 * 4);
}

// A picture shows from whichever of its renderings comes nearest to a texel a pixel, each over its own
// bounds, and a page of finer renderings is held only while it shows and for a while after.
TEST_F(DisplayTest, APictureShowsFromTheRenderingForItsSizeAndAFinerPageIsHeldOnlyWhileItShows)
{
    const auto solid = [](int side, Color color) {
        std::vector<std::uint8_t> pixels;
        for (int i = 0; i < side * side; ++i)
            pixels.insert(pixels.end(), {std::uint8_t(color.r * 255), std::uint8_t(color.g * 255), 0, 255});
        return pixels;
    };
    const Texture coarsePage{.width = 8, .height = 8, .pixels = solid(8, kRed)};
    const Texture finePage{.width = 40, .height = 40, .pixels = solid(40, kGreen), .isCloseUp = true};
    const Picture fine{.texture = &finePage, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({3, 3})};
    const Picture coarse{
        .texture = &coarsePage, .region = {0, 0, 1, 1}, .bounds = Rect::Centred({4, 4}), .closer = &fine};
    SpriteRenderer& sprite = NewObject("picture").AddComponent<SpriteRenderer>(&coarse);
    const auto setScale = [&](float scale) { sprite.transform.SetLocalScale({scale, scale, 1}); };
    constexpr std::size_t kCoarseBytes = 8 * 8 * 4, kFineBytes = 40 * 40 * 4;

    setScale(0.25f); // 2.5 pixels a unit: nearer to the coarse one's 2 texels than the fine one's 13
    EXPECT_THAT(Seen(0.3f, 0.3f), Is(kRed));
    EXPECT_EQ(display.TextureBytes(), kCoarseBytes);

    setScale(1);
    // At 10 pixels a unit each coarse texel would cover 5 pixels, so the finer rendering takes
    // over. Its bounds end at 1.5.
    EXPECT_THAT(Seen(1.2f, 1.2f), Is(kGreen));
    EXPECT_THAT(Seen(1.8f, 1.8f), Is(kBlack)) << "beyond the fine one's bounds";
    EXPECT_EQ(display.TextureBytes(), kCoarseBytes + kFineBytes);

    setScale(0.25f);
    // A close-up page outlasts 30 undrawn frames and goes on the next draw, where an ordinary page
    // is given 3600.
    for (int frame = 0; frame < 30; ++frame)
        display.Draw();
    EXPECT_EQ(display.TextureBytes(), kCoarseBytes + kFineBytes);
    display.Draw();
    EXPECT_EQ(display.TextureBytes(), kCoarseBytes);
}

TEST_F(DisplayTest, APageThatHasGoneUndrawnForAMinuteIsReleased)
{
    SpriteRenderer& flag = Flag();
    display.Draw();
    flag.SetEnabled(false);
    // A minute at 60 frames a second. The page is still held after 3600 undrawn frames and goes on
    // the next.
    for (int frame = 0; frame < 3600; ++frame)
        display.Draw();
    EXPECT_EQ(display.TextureBytes(), 1 * 64 * 4);
    display.Draw();
    EXPECT_EQ(display.TextureBytes(), 0u);
}

// A page let go is read again from its file when its picture shows again, while one drawn all the while,
// such as the field under a pause menu, is kept.
TEST_F(DisplayTest, APageLetGoIsReadAgainWhenItShowsAgainAndOneStillDrawnIsKept)
{
    const TemporaryFolder folder;
    const Texture red = SavePage(folder, kRed, "red.png");
    const Texture blue = SavePage(folder, kBlue, "blue.png");
    const Picture kept = MiddleOf(red);
    const Picture returning = MiddleOf(blue);
    NewObject("kept", {-2, 0, 0}).AddComponent<SpriteRenderer>(&kept);
    GameObject& back = NewObject("returning", {2, 0, 0});
    back.AddComponent<SpriteRenderer>(&returning);

    ErrorLog errors;
    EXPECT_THAT(Seen(2, 0), Is(kBlue));
    back.SetActive(false);
    for (int frame = 0; frame <= 3600; ++frame)
        display.Draw();
    EXPECT_EQ(display.TextureBytes(), 300 * 200 * 4);

    back.SetActive(true);
    EXPECT_THAT(Seen(2, 0), Is(kBlue));
    EXPECT_THAT(Seen(-2, 0), Is(kRed));
    EXPECT_EQ(display.TextureBytes(), 2 * 300 * 200 * 4);
    EXPECT_THAT(errors.lines, testing::IsEmpty());
}

TEST_F(DisplayTest, PagesReadTogetherAreEachDrawnAndOneThatCannotBeReadIsNamed)
{
    const TemporaryFolder folder;
    const Texture red = SavePage(folder, kRed, "red.png");
    const Texture blue = SavePage(folder, kBlue, "blue.png");
    const Texture lost{.width = 8, .height = 8, .path = folder.PathOf("lost.png")};
    const Texture green = SavePage(folder, kGreen, "green.png");

    ErrorLog errors;
    // The sprites are given pointers to these pictures. A deque leaves its elements in place as it
    // grows at the end; a vector could move them.
    std::deque<Picture> pictures;
    float x = -6;
    for (const Texture* page : {&red, &blue, &lost, &green}) {
        pictures.push_back(MiddleOf(*page));
        NewObject("page", {x, 0, 0}).AddComponent<SpriteRenderer>(&pictures.back());
        x += 4;
    }
    EXPECT_THAT(Seen(-6, 0), Is(kRed));
    EXPECT_THAT(Seen(-2, 0), Is(kBlue));
    EXPECT_THAT(Seen(2, 0), Is(kBlack));
    EXPECT_THAT(Seen(6, 0), Is(kGreen));
    // Four frames were drawn and one line was logged, so a failed read is not reported again each
    // frame.
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("lost.png")));
}

// Each page's file is removed once it has been drawn, so a page read again shows as an error.
TEST_F(DisplayTest, APageTheNextSceneDrawsTooIsKeptAndOneItDoesNotIsReleased)
{
    const TemporaryFolder folder;
    const Texture red = SavePage(folder, kRed, "red.png");
    const Texture blue = SavePage(folder, kBlue, "blue.png");
    const Picture shared = MiddleOf(red);
    const Picture once = MiddleOf(blue);
    const auto addScene = [&](const std::string& name, std::vector<const Picture*> pictures) {
        // The list is copied because the builder runs at `LoadSceneNow`, after the parameter is
        // gone.
        world.AddScene(name, [pictures] {
            NewObject("camera", {0, 0, -10}).AddComponent<Camera>().fieldOfView = 90;
            float x = -2;
            for (const Picture* picture : pictures) {
                NewObject("page", {x, 0, 0}).AddComponent<SpriteRenderer>(picture);
                x += 4;
            }
        });
    };
    addScene("both", {&shared, &once});
    addScene("shared", {&shared});
    addScene("once", {&shared, &once});

    ErrorLog errors;
    world.LoadSceneNow("both");
    EXPECT_THAT(Seen(2, 0), Is(kBlue));
    std::filesystem::remove(red.path);
    std::filesystem::remove(blue.path);

    // The red file no longer exists, so red on screen proves that its page was carried over from
    // the scene before.
    world.LoadSceneNow("shared");
    EXPECT_THAT(Seen(-2, 0), Is(kRed));
    EXPECT_EQ(display.TextureBytes(), 300 * 200 * 4);
    EXPECT_THAT(errors.lines, testing::IsEmpty());

    world.LoadSceneNow("once");
    EXPECT_THAT(Seen(-2, 0), Is(kRed));
    EXPECT_THAT(Seen(2, 0), Is(kBlack));
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("blue.png")));
}

TEST_F(DisplayTest, AScreenRayHitsTheNearestColliderOfItsLayers)
{
    NewObject("plane").AddComponent<PlaneCollider>();
    GameObject& box = NewObject("box", {2, 3, -1});
    box.SetLayer(1);
    box.AddComponent<BoxCollider>().transform.SetLocalScale({1, 1, 0});
    // The ray leaves the camera and crosses z -1 at (1.8, 2.7), inside the box, about 9.6 units
    // out; the plane comes at about 10.6. So the box is nearest, a mask without its layer lets the
    // ray reach the plane, and a range of 5 reaches neither.
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint({2, 3, 0}));

    EXPECT_EQ(Raycast(ray, 100).value().collider->gameObject.name, "box");
    EXPECT_NEAR(Length(Raycast(ray, 100, MaskOf(0)).value().point - Vec3(2, 3, 0)), 0, 1e-4);
    EXPECT_FALSE(Raycast(ray, 5));
    EXPECT_FALSE(Raycast(camera.ScreenPointToRay({0, 0}), 100, MaskOf(1)));
}

} // namespace
} // namespace lf
