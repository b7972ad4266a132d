/*
 * Posts key, pad and finger events to the engine and reads back, frame by frame, what players and
 * touches report. Events wait until a frame runs, so several posted in a row arrive together, and
 * much of what is checked is how they are then spread over frames. `Watch` turns an action's
 * frames into a string such as "PhR", and `WatchTouches` gathers the touches of several frames.
 * The second fixture adds a camera and an on-screen button that takes fingers before the game sees
 * them.
 */
#include "engine/input/Input.h"

#include "engine/graphics/Camera.h"
#include "engine/input/TouchController.h"
#include "engine/input/TouchWidget.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace lf {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public EngineTest {
protected:
    // One letter a frame: Pressed, held, Released or nothing.
    std::string Watch(Action action, int frames, int player = 0)
    {
        std::string states;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const InputPlayer& input = Input::Player(player);
            // Pressed is asked first, so the first frame of a hold reads 'P' and not 'h'.
            states += input.WasPressed(action)    ? 'P'
                      : input.IsHeld(action)      ? 'h'
                      : input.WasReleased(action) ? 'R'
                                                  : '.';
        }
        return states;
    }

    std::vector<Touch> WatchTouches(int frames)
    {
        std::vector<Touch> seen;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            seen.insert(seen.end(), Input::Touches().begin(), Input::Touches().end());
        }
        return seen;
    }

    void HoldButton(PadButton button, int pad) { engine.input.Post(PadButtonEvent{pad, button, true}); }
};

TEST_F(InputTest, TapsShorterThanAFrameEachGetAFrame)
{
    Tap(Key::C);
    Tap(Key::C);
    Press(Key::C);
    // Five changes of one key are waiting, and each gets a frame of its own: two taps give "PRPR",
    // the last press 'P', and then it is held.
    EXPECT_EQ(Watch(Action::Skill, 7), "PRPRPhh");

    ConnectPad();
    HoldButton(PadButton::Start, 0);
    engine.input.Post(PadButtonEvent{0, PadButton::Start, false});
    EXPECT_EQ(Watch(Action::Pause, 3), "PR.");
}

TEST_F(InputTest, AWaitingKeyDoesNotHoldUpOthers)
{
    Tap(Key::Z);
    Tap(Key::Escape);
    // Changes queue up for each key apart: both presses show in this frame, and both releases wait
    // for the next.
    RunFrames();
    EXPECT_TRUE(Input::Player(0).WasPressed(Action::Shoot));
    EXPECT_TRUE(Input::Player(0).WasPressed(Action::Pause));
    EXPECT_FALSE(Input::Player(0).IsHeld(Action::Back));
    EXPECT_TRUE(Input::Player(0).WasAnyPressed());
    EXPECT_FALSE(Input::Player(1).WasAnyPressed());
    RunFrames();
    EXPECT_TRUE(Input::WasReleased(Key::Escape));
}

TEST_F(InputTest, AnActionIsHeldUntilItsLastKeyIsReleased)
{
    Press(Key::X);
    EXPECT_EQ(Watch(Action::SlowMove, 1), "P");
    Press(Key::LeftShift);
    Release(Key::X);
    // One key takes over from the other between frames, which must show neither a release nor a
    // second press.
    EXPECT_EQ(Watch(Action::SlowMove, 2), "hh");
    Release(Key::LeftShift);
    EXPECT_EQ(Watch(Action::SlowMove, 2), "R.");
}

TEST_F(InputTest, PadsGoToThePlayersInTurnAndOnlyTheSecondSteersByDpad)
{
    Tap(Key::Space); // The keyboard must not use up player 0's turn.
    for (const int pad : {7, 9}) {
        ConnectPad(pad);
        HoldButton(PadButton::Up, pad);
    }
    HoldButton(PadButton::B, 9);
    Press(Key::I);
    RunFrames();
    EXPECT_FALSE(Input::Player(0).IsHeld(Action::Skill));
    EXPECT_TRUE(Input::Player(1).IsHeld(Action::Skill));
    // The same button gives 1 on the first player's d-pad axis but -1 on the second's joystick
    // axis, where up is negative.
    EXPECT_EQ(Input::Player(0).GetAxis(Axis::DpadY), 1);
    EXPECT_EQ(Input::Player(0).GetAxis(Axis::JoystickY), 0);
    EXPECT_EQ(Input::Player(1).GetAxis(Axis::JoystickY), -1);

    DisconnectPad(9);
    EXPECT_EQ(Watch(Action::Skill, 2, 1), "R.");
}

TEST_F(InputTest, AStickNeedsAMapAndToLeaveItsDeadZone)
{
    InputPlayer& player = Input::Player(0);
    const auto axisAfter = [&](Vec2 tilt) {
        TiltStick(tilt);
        RunFrames();
        return player.GetAxis(Axis::JoystickX);
    };
    ConnectPad();
    EXPECT_EQ(axisAfter({0.1f, 0.1f}), 0);
    // Past the dead zone the tilt comes through as it is, not stretched to start from 0.
    EXPECT_EQ(axisAfter({0.45f, 0}), 0.45f);
    player.ClearPadMaps();
    EXPECT_EQ(axisAfter({1, 0}), 0);
    player.LoadDefaultPadMaps();
    EXPECT_EQ(axisAfter({1, 0}), 1);
}

TEST_F(InputTest, TheKeyboardIsAPadFromAKeyPressToATouch)
{
    const GameObject& owner = NewObject("Listener");
    std::vector<std::string> notices;
    const auto note = [&](const char* what) {
        // `what` is copied because the inner function is called after `note` has returned.
        return [&, what](const PadInfo& pad) {
            notices.push_back(fmt::format("{} {} {}", pad.name, what, Input::Player(0).PadCount()));
        };
    };
    Input::PadConnected().Subscribe(owner, note("came"));
    Input::PadDisconnecting().Subscribe(owner, note("leaves"));
    Input::PadDisconnected().Subscribe(owner, note("left"));

    Tap(Key::Z);
    Tap(Key::X);
    RunFrames(2);
    // The first touch sends the keyboard away and the second adds no notice. "leaves" comes while
    // the pad still counts, "left" once it does not.
    TapAt({0.5f, 0.5f});
    TapAt({0.5f, 0.5f});
    RunFrames(4);
    EXPECT_THAT(notices, ElementsAre("Keyboard came 1", "Keyboard leaves 1", "Keyboard left 0"));
}

TEST_F(InputTest, VibrationReachesOnlyThePlayersRealPads)
{
    std::vector<int> shaken;
    engine.input.vibration.Subscribe(NewObject("Motor"),
                                     [&](int pad, float, float) { shaken.push_back(pad); });
    Tap(Key::Z);
    ConnectPad(3);
    ConnectPad(4);
    RunFrames();
    Input::Player(0).Vibrate(1, 0.5f);
    // The keyboard counts as a pad of player 0 but has no motor, and pad 4 went to player 1.
    EXPECT_THAT(shaken, ElementsAre(3));
}

TEST_F(InputTest, AFlickWithinOneFrameShowsEveryPhaseAndIsNoTap)
{
    FingerDown({0.25f, 0.25f});
    FingerMove({0.5f, 0.25f});
    FingerUp({0.75f, 0.25f});
    const std::vector<Touch> seen = WatchTouches(5);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].phase, Began);
    EXPECT_EQ(seen[0].position, Vec2(240, 960));
    EXPECT_EQ(seen[1].phase, Moved);
    // The way to the last place, 0.25 to 0.75 of 960, is all in this one move, although the final
    // stretch came with the finger's lifting.
    EXPECT_EQ(seen[1].delta, Vec2(480, 0));
    EXPECT_EQ(seen[2].phase, Ended);
    EXPECT_EQ(seen[2].tapCount, 0);
}

TEST_F(InputTest, TapsCountUpOnlyWhenQuickAndClose)
{
    const auto tap = [&](Vec2 place, int framesAfter) {
        TapAt(place);
        return WatchTouches(framesAfter).back().tapCount;
    };
    EXPECT_EQ(tap({0.5f, 0.5f}, 5), 1);
    EXPECT_EQ(tap({0.51f, 0.5f}, 5), 2);
    // Too far from the last tap, so the count starts again. The 60 frames that follow make the
    // next tap too late, though it lands on the same spot.
    EXPECT_EQ(tap({0.9f, 0.5f}, 60), 1);
    EXPECT_EQ(tap({0.9f, 0.5f}, 5), 1);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything)
{
    Press(Key::Left);
    FingerDown({0.5f, 0.5f});
    EXPECT_EQ(WatchTouches(2).back().phase, Stationary);
    Tap(Key::C);
    Press(Key::C);
    engine.input.Post(FocusLostEvent{});
    EXPECT_EQ(Watch(Action::Left, 1), "R");
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].phase, Cancelled);
    // The tap and press of C were still waiting when focus went, and are dropped rather than
    // played out.
    EXPECT_EQ(Watch(Action::Skill, 3), "...");
    EXPECT_TRUE(Input::Touches().empty());
}

// The camera shows 20 units of height, so the button covers y 0.2 to 0.3 of the screen.
class TouchWidgetTest : public InputTest {
protected:
    TouchWidgetTest()
    {
        NewObject("Camera", {0, 0, -10}).AddComponent<Camera>().fieldOfView = 90;
        button.AddComponent<TouchWidget>(CustomAction(2), Vec2(4, 2));
    }

    // These count down from the top. The picture shows 15 units of width, so x 0.6 is 1.5 right of
    // the middle, within the button's 2. The two places lie just either side of its lower edge.
    static constexpr Vec2 kOnButton{0.6f, 0.29f};
    static constexpr Vec2 kBelowButton{0.6f, 0.31f};
    GameObject& layout = NewObject("Layout");
    GameObject& button = layout.AddChild("Button", {0, 5, 0});
};

TEST_F(TouchWidgetTest, KeepsTheFingerThatLandsOnItUntilThatSlidesOff)
{
    FingerDown(kOnButton);
    EXPECT_EQ(Watch(CustomAction(2), 2), "Ph");
    EXPECT_TRUE(Input::Touches().empty());
    FingerMove(kBelowButton);
    EXPECT_EQ(Watch(CustomAction(2), 1), "R");

    FingerDown(kBelowButton, 1);
    FingerMove(kOnButton, 1);
    // A finger that landed elsewhere does not press by sliding on, and stays with the game. Both
    // fingers are still down, yet only one is listed.
    EXPECT_EQ(Watch(CustomAction(2), 3), "...");
    EXPECT_EQ(Input::Touches().size(), 1u);
}

TEST_F(TouchWidgetTest, PressesOnlyWhileActiveConnectedAndOnTop)
{
    const auto tap = [&] {
        TapAt(kOnButton);
        return Watch(CustomAction(2), 2);
    };
    auto& controller = layout.AddComponent<TouchController>();
    // With a controller above it, the button is dead until that is connected; without one it works
    // by itself.
    EXPECT_EQ(tap(), "..");
    controller.Connect(NewObject("Platform").AddComponent<InputManager>());
    EXPECT_EQ(tap(), "PR");

    GameObject& cover = NewObject("Cover");
    cover.AddComponent<TouchWidget>(Action::Back, Vec2(30, 30));
    EXPECT_EQ(tap(), "..");
    // At scale 0 the cover has no area left to take the tap.
    cover.transform.SetLocalScale(0);
    EXPECT_EQ(tap(), "PR");

    layout.SetActive(false);
    EXPECT_EQ(tap(), "..");
}

TEST_F(TouchWidgetTest, MayBeDestroyedUnderAFinger)
{
    FingerDown(kOnButton);
    Destroy(button);
    // The button still gets its press in the first frame, and its going releases the action though
    // the finger never lifts.
    EXPECT_EQ(Watch(CustomAction(2), 3), "PR.");
}

} // namespace
} // namespace lf
