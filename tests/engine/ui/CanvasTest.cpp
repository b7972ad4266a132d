/*
 * Runs an engine with one camera and one canvas, posts input events to it and checks either the
 * state of the widgets or the vertices the painter makes of them. The fixture builds the scene and
 * steps once. An event sent later gets a step of its own, so the press, move and release of one
 * drag are seen in three separate frames.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ScenePainter.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DebugButton.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace lf {
namespace {

class CanvasTest : public testing::Test {
protected:
    CanvasTest()
    {
        GameObject& camera = NewObject("Camera", {0, 1, -10});
        camera.tag = Camera::kMainTag;
        camera.AddComponent<Camera>().fieldOfView = 70;
        canvas.AddComponent<Canvas>();
        engine.Step();
    }

    // Places are in canvas units.
    void Drag(Vec2 from, Vec2 to)
    {
        // Canvas units count from the middle with y up, while a finger's place is a fraction of
        // the screen with y down, hence the sign and the half: {0, 0} becomes {0.5, 0.5}.
        for (const auto& [kind, place] : {std::pair{FingerEvent::Kind::Down, from},
                                          {FingerEvent::Kind::Move, to},
                                          {FingerEvent::Kind::Up, to}})
            Send(FingerEvent{kind, 0, Vec2(place.x, -place.y) / Screen::kSize + 0.5f});
    }
    void Click(Vec2 place) { Drag(place, place); }

    void Send(const InputEvent& event)
    {
        engine.input.Post(event);
        engine.Step();
    }

    Engine engine;
    // Declared after the engine, so the engine already exists when this object is made and
    // outlives the reference.
    GameObject& canvas = NewObject("Canvas");
    ScenePainter painter;
};

TEST_F(CanvasTest, FitsTheViewAndDrawsInHierarchyOrderFadedByGroups)
{
    canvas.GetComponent<Canvas>()->size = {480, 480};
    canvas.AddComponent<CanvasGroup>().alpha = 0.2f;
    GameObject& back = canvas.AddChild("Back");
    // Front gets its component before Back does, yet vertices[0] below must belong to Back's
    // image: the hierarchy decides the order, not the time of adding.
    canvas.AddChild("Front").AddComponent<Label>("a", TextStyle{.size = 20});
    back.AddComponent<Image>(Vec2(480, 480));
    engine.Step();

    const auto& vertices = painter.Paint(1).vertices;
    // The image and the single letter take four vertices each. An alpha of 0.2 from the group on
    // the parent gives 0.2 * 255 = 51 on both.
    ASSERT_EQ(vertices.size(), 8u);
    EXPECT_NEAR(std::abs(vertices[0].position.x - 480), 480, 0.01);
    EXPECT_NEAR(std::abs(vertices[0].position.y - 640), 480, 0.01);
    for (const DrawList::Vertex& vertex : vertices)
        EXPECT_EQ(vertex.color[3], 51);
}

TEST_F(CanvasTest, LabelsFollowTheirTextAndTheDisplaysDensity)
{
    auto& label = canvas.AddChild("Label").AddComponent<Label>("灯", TextStyle{.size = 40});
    for (const float pixelScale : {0.8f, 1.0f, 2.5f}) {
        const DrawList& list = painter.Paint(pixelScale);
        // Vertices 0 and 2 are opposite corners of the glyph's quad, so the ratio of their
        // distances in texture and on screen is the sharpness. Below 1 the glyph would be
        // stretched.
        const DrawList::Vertex &corner = list.vertices.at(0), &opposite = list.vertices.at(2);
        const float texels = Length(corner.uv - opposite.uv) * float(list.batches.back().texture->width);
        const float texelsPerPixel = texels / Length(corner.position - opposite.position);
        EXPECT_TRUE(texelsPerPixel >= 1 && texelsPerPixel <= 2) << texelsPerPixel << " at " << pixelScale;
    }

    label.text = "灯\n火";
    // Two lines at size 40 give 104, which is 52 or 1.3 times the size for each; halving the size
    // halves the height.
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 104);
    label.style.size = 20;
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 52);
}

TEST_F(CanvasTest, AClickLandsAndLiftsInsideAControl)
{
    auto& button = canvas.AddChild("Button", {300, 500, 0}).AddComponent<Button>(Vec2(100, 40), "Save");
    auto& toggle = canvas.AddChild("Toggle", {-300, -500, 0}).AddComponent<Toggle>(40.0f);
    int clicks = 0;
    button.clicked.Subscribe(button, [&] { ++clicks; });

    // The button spans x 250 to 350 and y 480 to 520, so 355 misses by five units, while {345,
    // 515} further down is just inside.
    Click({355, 500});
    Drag({300, 500}, {0, 0});
    Drag({0, 0}, {300, 500});
    EXPECT_EQ(clicks, 0);
    Click({345, 515});
    EXPECT_EQ(clicks, 1);

    EXPECT_FALSE(toggle.isOn);
    Click({-300, -500});
    EXPECT_TRUE(toggle.isOn);
}

TEST_F(CanvasTest, OnlyTheFieldWithTheFocusTakesTyping)
{
    auto& upper = canvas.AddChild("Upper", {0, 100, 0}).AddComponent<TextInput>(Vec2(200, 40), "a");
    auto& lower = canvas.AddChild("Lower", {0, -100, 0}).AddComponent<TextInput>(Vec2(200, 40));

    Click({0, 100});
    Send(TextEvent{"b灯"});
    // Backspace takes off the whole last character, though it is several bytes long in UTF-8.
    // Enter later ends the typing in the lower field, so "d" reaches neither.
    Send(KeyEvent{Key::Backspace, true});
    Click({0, -100});
    Send(TextEvent{"c"});
    Send(KeyEvent{Key::Enter, true});
    Send(TextEvent{"d"});

    EXPECT_EQ(upper.Text(), "ab");
    EXPECT_EQ(lower.Text(), "c");
}

TEST_F(CanvasTest, TheDebugButtonIsThereOnlyWhileItIsAskedFor)
{
    struct Asker : Component {
        // The button lasts only as long as it is asked for in each frame, and the call's result
        // adds one to the count in the frame that reports a click.
        void Update() override { clicks += DebugButton({0, 0, 300, 300}, "GO"); }
        int clicks = 0;
    };
    auto& asker = NewObject("Asker").AddComponent<Asker>();
    engine.Step();
    EXPECT_EQ(painter.Paint(1).vertices.size(), 12u) << "a box and two letters, seen by one camera";

    // Same x, one click low and one high: just one lies in the box. The two idle steps after them
    // show that a click is not reported again.
    Click({-400, -600});
    Click({-400, 600});
    engine.Step();
    engine.Step();
    EXPECT_EQ(asker.clicks, 1);

    asker.SetEnabled(false);
    engine.Step();
    EXPECT_TRUE(painter.Paint(1).vertices.empty());
}

} // namespace
} // namespace lf
