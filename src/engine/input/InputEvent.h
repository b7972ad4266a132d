#pragma once

#include "engine/base/Math.h"
#include "engine/input/Controls.h"

#include <string>
#include <variant>

namespace lf {

// What devices tell the input system. Scripts and tests post the same events.

struct KeyEvent {
    Key key;
    bool isDown;
};

struct TextEvent {
    // In the text, each press of Backspace in a field, and each repeat of a held one, so that erasing
    // keeps its place among the characters however quickly the keys come.
    static constexpr char kErase = '\b';

    std::string text; // UTF-8
};

struct FingerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger;
    Vec2 place; // from (0, 0) at the picture's top left to (1, 1) at its bottom right
};

// Pad ids are 0 or more.
struct PadConnectEvent {
    int pad = 0;
    std::string name = "Game pad";
};

struct PadDisconnectEvent {
    int pad = 0;
};

struct PadButtonEvent {
    int pad;
    PadButton button;
    bool isDown;
};

struct PadStickEvent {
    int pad;
    Vec2 tilt; // each from -1 to 1, y downwards, before the dead zone
};

struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, FingerEvent, PadConnectEvent, PadDisconnectEvent,
                                PadButtonEvent, PadStickEvent, FocusLostEvent>;

} // namespace lf
