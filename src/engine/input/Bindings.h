#pragma once

#include "engine/input/Controls.h"

#include <span>
#include <variant>

namespace lf {

struct AxisPush {
    Axis axis;
    float amount;
};

// What one key or pad button does for one player while it is held.
struct Binding {
    static constexpr int kBothPlayers = -1;

    int player;
    std::variant<Key, PadButton> control;
    std::variant<Action, AxisPush> effect;
};

// A pad's left stick is not listed: it always drives the joystick axes.
std::span<const Binding> Bindings();

} // namespace lf
