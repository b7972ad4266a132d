/*
 * Translates SDL's events into the engine's own input events. `Poll` drains SDL's queue, `Handle`
 * sends each event to the method for its kind, and the results leave through `Post`, apart from
 * quitting and full screen, which go to the world and the display. Mouse and touch share one form,
 * a finger at a place given as fractions of the letterboxed picture. Vibration runs the other way,
 * from the input system to a pad.
 */
#include "engine/host/Devices.h"

#include "engine/Engine.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace lf {
namespace {

// Touches are numbered from 1 upwards, so the mouse never shares an id with one.
constexpr int kMouseFinger = 0;

constexpr std::pair<SDL_GameControllerButton, PadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Select},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
};

Vec2 WindowSize(const Display& display)
{
    SDL_Point size;
    SDL_GetWindowSize(display.Window(), &size.x, &size.y);
    return {size.x, size.y};
}

// Gives fractions of the picture, with y still running down from the top as SDL counts it; points
// on the bars fall outside 0 to 1. In a 1920 by 1280 window the picture is 960 wide and starts at
// 480, so x = 960 gives 0.5.
Vec2 PlaceInPicture(Vec2 windowPoint, Vec2 windowSize)
{
    const Rect picture = Screen::Letterbox(windowSize);
    return (windowPoint - picture.Min()) / picture.Size();
}

bool IsFullscreenShortcut(const SDL_Keysym& key)
{
    return key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
}

// As game keys these would connect the keyboard, and so pause a game played with the mouse.
bool IsDesktopKey(SDL_Scancode key)
{
    return key == SDL_SCANCODE_LALT || key == SDL_SCANCODE_RALT || key == SDL_SCANCODE_LGUI ||
           key == SDL_SCANCODE_RGUI;
}

} // namespace

Devices::Devices(Engine& engine, Display& display) : m_engine(engine), m_display(display)
{
    // The mouse and the fingers are each read for themselves; neither may echo the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Failure here costs only the pads; keyboard, mouse and touch work without this subsystem.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("game pads will not work: {}", SDL_GetError());
    engine.input.vibration.Subscribe(*this, &Devices::Vibrate);
}

Devices::~Devices()
{
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::Poll()
{
    // SDL reports typed characters only while text input is active, so this is brought up to date
    // before the queue is read. It is switched only on a change, as starting it can bring up an
    // on-screen keyboard.
    const bool isTextWanted = m_engine.input.IsTextWanted();
    if (isTextWanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!isTextWanted && SDL_IsTextInputActive())
        SDL_StopTextInput();

    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void Devices::Handle(const SDL_Event& event)
{
    using enum FingerEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        m_engine.world.RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Post(FocusLostEvent{});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Post(TextEvent{event.text.text});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            HandleMouse(event.button.state == SDL_PRESSED ? Down : Up, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // Motion counts only while the left button is held, because a finger that is not down has
        // no moves to report.
        if (event.motion.state & SDL_BUTTON_LMASK)
            HandleMouse(Move, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        HandleFinger(Down, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        HandleFinger(Move, event.tfinger);
        break;
    case SDL_FINGERUP:
        HandleFinger(Up, event.tfinger);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // On arrival `which` is a device index, but on removal, as in button and axis events, it
        // is the instance id. The two must not be mixed.
        OpenPad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        ClosePad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        HandlePadButton(event.cbutton);
        break;
    case SDL_CONTROLLERAXISMOTION:
        HandlePadAxis(event.caxis);
        break;
    }
}

// Posts a key under its SDL scancode, so the values of `Key` must agree with SDL's scancodes.
void Devices::HandleKey(const SDL_KeyboardEvent& event)
{
    const bool isDown = event.state == SDL_PRESSED;
    // While a field takes typing, every press and repeat of Backspace erases there, in order with the
    // characters typed, even several within one frame; play does not see them. Play never sees a
    // repeat.
    if (isDown && event.keysym.scancode == SDL_SCANCODE_BACKSPACE && m_engine.input.IsTextWanted()) {
        Post(TextEvent{std::string(1, TextEvent::kErase)});
        return;
    }
    if (event.repeat || IsDesktopKey(event.keysym.scancode))
        return;
    // Repeats have been dropped above, so holding the shortcut toggles just once.
    if (isDown && IsFullscreenShortcut(event.keysym))
        m_display.ToggleFullscreen();
    else
        Post(KeyEvent{static_cast<Key>(event.keysym.scancode), isDown});
}

void Devices::HandleMouse(FingerEvent::Kind kind, int x, int y)
{
    Post(FingerEvent{kind, kMouseFinger, PlaceInPicture({x, y}, WindowSize(m_display))});
}

void Devices::HandleFinger(FingerEvent::Kind kind, const SDL_TouchFingerEvent& event)
{
    // A laptop's touch pad reports fingers too, but it already moves the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    // Finds the entry made when the finger came down, so that its moves and its release carry the
    // same small id.
    const auto [entry, isNew] = m_fingerIds.try_emplace(event.fingerId);
    if (isNew)
        entry->second = ++m_lastFingerId;
    const Vec2 window = WindowSize(m_display);
    // SDL gives touches as fractions of the window; they are scaled to window points first, so
    // that the letterbox is taken off just as for the mouse.
    Post(FingerEvent{kind, entry->second, PlaceInPicture(Vec2(event.x, event.y) * window, window)});
    // Erased only after posting, since the release still needs the id. The next touch gets a new
    // number, even if the system reuses its own.
    if (kind == FingerEvent::Kind::Up)
        m_fingerIds.erase(entry);
}

void Devices::HandlePadButton(const SDL_ControllerButtonEvent& event)
{
    // A button without an entry in the table is ignored.
    for (const auto& [code, button] : kPadButtons) {
        if (code == event.button)
            Post(PadButtonEvent{event.which, button, event.state == SDL_PRESSED});
    }
}

void Devices::HandlePadAxis(const SDL_ControllerAxisEvent& event)
{
    if (event.axis != SDL_CONTROLLER_AXIS_LEFTX && event.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
    // SDL reports one axis at a time, so the other half of the tilt is remembered for each pad.
    // Values run from -32768 to 32767; divided by 32767 the lowest falls just beyond -1, hence the
    // limit. Up stays negative, as in the key bindings for the joystick axes.
    Vec2& tilt = m_stickTilts[event.which];
    (event.axis == SDL_CONTROLLER_AXIS_LEFTX ? tilt.x : tilt.y) =
        std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0f);
    Post(PadStickEvent{event.which, tilt});
}

void Devices::OpenPad(int deviceIndex)
{
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Warning("cannot open a game pad: {}", SDL_GetError());
        return;
    }
    // The instance id identifies the pad in all later events, unlike the index it was opened by.
    PadConnectEvent event{.pad = SDL_JoystickGetDeviceInstanceID(deviceIndex)};
    // SDL may know no name for the pad and return null, which must not be assigned to a string.
    if (const char* name = SDL_GameControllerName(pad))
        event.name = name;
    Post(event);
}

void Devices::ClosePad(int pad)
{
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    m_stickTilts.erase(pad);
    Post(PadDisconnectEvent{pad});
}

void Devices::Vibrate(int pad, float level, float seconds)
{
    // The pad may have been unplugged by now; SDL then finds no controller and the request is
    // dropped.
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(pad)) {
        // Drives the low-frequency motor alone. `level` must lie within 0 to 1 to fit 16 bits;
        // 0.25 seconds become 250 milliseconds, and a negative time becomes zero.
        SDL_GameControllerRumble(controller, static_cast<Uint16>(level * SDL_MAX_UINT16), 0,
                                 static_cast<Uint32>(std::max(seconds, 0.0f) * 1000));
    }
}

void Devices::Post(const InputEvent& event)
{
    m_engine.input.Post(event);
}

} // namespace lf
