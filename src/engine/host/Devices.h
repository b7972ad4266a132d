#pragma once

#include "engine/base/Ref.h"
#include "engine/input/InputEvent.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_ControllerAxisEvent;
struct SDL_ControllerButtonEvent;
struct SDL_KeyboardEvent;
struct SDL_TouchFingerEvent;

namespace lf {

class Display;
class Engine;

// The real keyboard, mouse, touch screen and pads. Their events go to the engine's input system,
// except those meant for the window: closing it, and F11 or Alt+Enter for full screen.
class Devices : public Referable {
public:
    Devices(Engine& engine, Display& display);
    ~Devices();

    void Poll();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouse(FingerEvent::Kind kind, int x, int y);
    void HandleFinger(FingerEvent::Kind kind, const SDL_TouchFingerEvent& event);
    void HandlePadButton(const SDL_ControllerButtonEvent& event);
    void HandlePadAxis(const SDL_ControllerAxisEvent& event);
    void OpenPad(int deviceIndex);
    void ClosePad(int pad);
    void Vibrate(int pad, float level, float seconds);
    void Post(const InputEvent& event);

    Engine& m_engine;
    Display& m_display;
    // The system's ids of the fingers now down, and the small ones that the game sees.
    std::map<std::int64_t, int> m_fingerIds;
    int m_lastFingerId = 0;
    std::map<int, Vec2> m_stickTilts;
};

} // namespace lf
