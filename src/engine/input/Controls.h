#pragma once

#include <optional>
#include <string>

namespace lf {

// What a player can ask for. Bindings.cpp says which keys and pad buttons give each.
enum class Action {
    None, // never pressed
    Up,
    Down,
    Left,
    Right,
    Enter,
    Back,
    Pause,
    Shoot,
    Skill,
    SlowMove,
    Debug,
    FirstCustom, // see `CustomAction`
};

inline constexpr int kCustomActionCount = 8;
inline constexpr int kActionCount = static_cast<int>(Action::FirstCustom) + kCustomActionCount;

// The numbered actions that only touch widgets press; each screen gives them a meaning of its own.
constexpr Action CustomAction(int number)
{
    const bool exists = number >= 0 && number < kCustomActionCount;
    return exists ? static_cast<Action>(static_cast<int>(Action::FirstCustom) + number) : Action::None;
}

// From -1 to 1. `JoystickY` is positive downwards, `DpadY` upwards.
enum class Axis { JoystickX, JoystickY, DpadX, DpadY };
inline constexpr int kAxisCount = 4;

// A key by its place on the keyboard (its USB usage number), so that the controls lie the same way on
// every layout. Only the keys that the game mentions are named here.
enum class Key {
    C = 6,
    I = 12,
    J = 13,
    K = 14,
    L = 15,
    O = 18,
    P = 19,
    U = 24,
    X = 27,
    Y = 28,
    Z = 29,
    Enter = 40,
    Escape = 41,
    Backspace = 42,
    Tab = 43,
    Space = 44,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    LeftShift = 225,
};

// By SDL's names, in any case: "Z", "Return", "Left Shift".
std::optional<Key> KeyFromName(const std::string& name);

enum class PadButton { A, B, X, Y, Select, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right };

} // namespace lf
