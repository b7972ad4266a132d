/*
 * Holds the fixed table that ties keys and pad buttons to actions and axis pushes for each player.
 */
#include "engine/input/Bindings.h"

namespace lf {
namespace {

constexpr int kBoth = Binding::kBothPlayers;

// Up is negative on the joystick axis, as SDL reports a stick, but positive on `DpadY` in the
// table below.
constexpr AxisPush kStickUp{Axis::JoystickY, -1};
constexpr AxisPush kStickDown{Axis::JoystickY, 1};
constexpr AxisPush kStickLeft{Axis::JoystickX, -1};
constexpr AxisPush kStickRight{Axis::JoystickX, 1};

// A control may have several rows, and all that fit the player apply together, so a lookup must
// not stop at the first match. Z both shoots and enters; for player 1, a pad's Up pushes the
// joystick axis by -1, gives `Action::Up` and pushes `DpadY` by 1. The type of each value selects
// the variant's alternative, so keys and pad buttons can share the table.
constexpr Binding kBindings[] = {
    {0, Key::Up, Action::Up},
    {0, Key::Down, Action::Down},
    {0, Key::Left, Action::Left},
    {0, Key::Right, Action::Right},
    {0, Key::Z, Action::Shoot},
    {0, Key::X, Action::SlowMove},
    {0, Key::LeftShift, Action::SlowMove},
    {0, Key::C, Action::Skill},
    {0, Key::Enter, Action::Enter},
    {0, Key::KeypadEnter, Action::Enter},
    {0, Key::Z, Action::Enter},
    {0, Key::X, Action::Back},
    {0, Key::Backspace, Action::Back},
    // Not also `Back`: menus already take its release as cancel.
    {0, Key::Escape, Action::Pause},

    // The second ship steers by the joystick axes alone.
    {1, Key::I, kStickUp},
    {1, Key::K, kStickDown},
    {1, Key::J, kStickLeft},
    {1, Key::L, kStickRight},
    {1, Key::U, Action::Shoot},
    {1, Key::O, Action::SlowMove},
    {1, Key::P, Action::Skill},
    {1, Key::Y, Action::Enter},
    {1, PadButton::Up, kStickUp},
    {1, PadButton::Down, kStickDown},
    {1, PadButton::Left, kStickLeft},
    {1, PadButton::Right, kStickRight},

    {kBoth, PadButton::Up, Action::Up},
    {kBoth, PadButton::Down, Action::Down},
    {kBoth, PadButton::Left, Action::Left},
    {kBoth, PadButton::Right, Action::Right},
    {kBoth, PadButton::Up, AxisPush{Axis::DpadY, 1}},
    {kBoth, PadButton::Down, AxisPush{Axis::DpadY, -1}},
    {kBoth, PadButton::Left, AxisPush{Axis::DpadX, -1}},
    {kBoth, PadButton::Right, AxisPush{Axis::DpadX, 1}},
    {kBoth, PadButton::A, Action::Shoot},
    {kBoth, PadButton::LeftShoulder, Action::SlowMove},
    {kBoth, PadButton::RightShoulder, Action::SlowMove},
    {kBoth, PadButton::X, Action::SlowMove},
    {kBoth, PadButton::B, Action::Skill},
    {kBoth, PadButton::A, Action::Enter},
    {kBoth, PadButton::B, Action::Back},
    {kBoth, PadButton::Start, Action::Pause},
};

} // namespace

std::span<const Binding> Bindings()
{
    // The table has static storage, so the span stays valid for the whole run.
    return kBindings;
}

} // namespace lf
