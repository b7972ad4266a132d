/*
 * Pushes SDL events into the real event queue and checks what the game then sees through `Input`.
 * `Devices` polls the queue and hands it to the engine, and a frame must follow before the input
 * shows, so the tests go through `PollAndStep` or `Send`. Traffic the other way is covered too:
 * whether the game asks for text decides whether SDL's text entry is on. The pad test attaches a
 * virtual pad to SDL instead of pushing events.
 */
#include "engine/host/Devices.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextInput.h"
#include "support/EngineTest.h"

#include <SDL2/SDL.h>

namespace lf {
namespace {

// The window is wider than the picture, which lies between x 50 and 350.
class DevicesTest : public EngineTest {
protected:
    // SDL by default ignores pads while the program has no focused window, and an offscreen one
    // cannot be counted on for focus.
    DevicesTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    void PollAndStep()
    {
        devices.Poll();
        RunFrames();
    }

    void Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        PollAndStep();
    }

    Display display{{.width = 400, .height = 400, .isOffscreen = true}};
    Devices devices{engine, display};
};

TEST_F(DevicesTest, TheMouseIsAFingerOnTheLetterboxedPicture)
{
    // The picture is 300 wide and starts at 50, so x is (125 - 50) / 300 = 0.25 of 960. Touches
    // count y up from the bottom, so a quarter down is 0.75 of 1280.
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = SDL_PRESSED,
                     .x = 125,
                     .y = 100}});
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].position, Vec2(240, 960));
}

TEST_F(DevicesTest, AltEnterBelongsToTheWindowAndEnterToTheGame)
{
    const auto press = [&](Uint16 modifiers) {
        const SDL_Keysym enter{.scancode = SDL_SCANCODE_RETURN, .mod = modifiers};
        Send({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = enter}});
        return Input::Player(0).WasPressed(Action::Enter);
    };
    EXPECT_FALSE(press(KMOD_LALT));
    // No release was sent in between. This still counts as a new press because the first never
    // reached the game.
    EXPECT_TRUE(press(KMOD_NONE));
}

TEST_F(DevicesTest, TextEntryIsOnOnlyWhileTextIsAskedFor)
{
    EXPECT_EQ(Input::TypedText(), "");
    Send({.text = {.type = SDL_TEXTINPUT, .text = "등"}});
    EXPECT_EQ(Input::TypedText(), "등");
    // Reading `TypedText` is itself the request. The call just above keeps text entry on through
    // this poll; nothing asks before the next one, which turns it off.
    PollAndStep();
    EXPECT_TRUE(SDL_IsTextInputActive());
    PollAndStep();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(DevicesTest, AFieldTakesEveryBackspaceWhilePlaySeesOnlyPressesOfKeys)
{
    GameObject& camera = NewObject("Camera", {0, 1, -10});
    camera.tag = Camera::kMainTag;
    camera.AddComponent<Camera>();
    GameObject& canvas = NewObject("Canvas");
    canvas.AddComponent<Canvas>();
    auto& field = canvas.AddChild("Field").AddComponent<TextInput>(Vec2(400, 60), "abcdefghijklmnop");
    // Only queues the event, so that many can land in one frame before the next poll.
    const auto key = [](SDL_Scancode code, bool isDown, bool isRepeat = false) {
        SDL_Event event{.key = {.type = static_cast<Uint32>(isDown ? SDL_KEYDOWN : SDL_KEYUP),
                                .state = static_cast<Uint8>(isDown ? SDL_PRESSED : SDL_RELEASED),
                                .repeat = static_cast<Uint8>(isRepeat),
                                .keysym = {.scancode = code}}};
        SDL_PushEvent(&event);
    };
    // The middle of the window is the middle of the canvas.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        Send(
            {.button = {.type = type,
                        .button = SDL_BUTTON_LEFT,
                        .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED),
                        .x = 200,
                        .y = 200}});
    }
    PollAndStep();
    ASSERT_TRUE(field.HasFocus());

    // Twelve quick presses within one frame, and one held that repeats twice: fifteen letters.
    for (int press = 0; press < 12; ++press) {
        key(SDL_SCANCODE_BACKSPACE, true);
        key(SDL_SCANCODE_BACKSPACE, false);
    }
    key(SDL_SCANCODE_BACKSPACE, true);
    key(SDL_SCANCODE_BACKSPACE, true, true);
    key(SDL_SCANCODE_BACKSPACE, true, true);
    PollAndStep();
    EXPECT_EQ(field.Text(), "a");
    EXPECT_FALSE(Input::Player(0).IsHeld(Action::Back)) << "the field's Backspace is not play's";
    // Let go before focus is lost, so that the press sent to play later is a new one.
    key(SDL_SCANCODE_BACKSPACE, false);
    PollAndStep();

    // Out of the field, a held key is one press to play, however often it repeats.
    key(SDL_SCANCODE_RETURN, true);
    PollAndStep();
    ASSERT_FALSE(field.HasFocus());
    key(SDL_SCANCODE_RETURN, false);
    PollAndStep();
    PollAndStep();
    int presses = 0;
    key(SDL_SCANCODE_BACKSPACE, true);
    for (int frame = 0; frame < 4; ++frame) {
        // The first frame gets the press and a repeat, the others a repeat alone. Counting a
        // repeat as a press would give more than 1.
        key(SDL_SCANCODE_BACKSPACE, true, true);
        PollAndStep();
        presses += Input::Player(0).WasPressed(Action::Back);
    }
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(Input::Player(0).IsHeld(Action::Back));
    EXPECT_EQ(field.Text(), "a");
}

TEST_F(DevicesTest, APadIsPluggedInPlayedAndPulledOut)
{
    PollAndStep();
    const InputPlayer& player = Input::Player(0);
    // The counts below hold only if the virtual pad is the player's only one.
    if (player.PadCount() > 0)
        GTEST_SKIP() << "a real pad is plugged in";

    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    PollAndStep();
    ASSERT_EQ(player.PadCount(), 1);

    // SDL finds a joystick by its instance only once it has been opened, so the poll above has to
    // come first.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    PollAndStep();
    EXPECT_TRUE(player.WasPressed(Action::Skill));
    // Up is negative here, as it is in SDL.
    EXPECT_EQ(player.GetAxis(Axis::JoystickY), -1);

    SDL_JoystickDetachVirtual(device);
    PollAndStep();
    EXPECT_EQ(player.PadCount(), 0);
    // B was never let go: pulling the pad out has to release it.
    EXPECT_TRUE(player.WasReleased(Action::Skill));
}

} // namespace
} // namespace lf
