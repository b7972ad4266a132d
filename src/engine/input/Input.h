#pragma once

// What game code reads of keys, pads and fingers. It all changes once a frame, before any component
// runs, and even the shortest tap is held for one frame.

#include "engine/base/Event.h"
#include "engine/input/InputPlayer.h"
#include "engine/input/Touch.h"

#include <span>
#include <string_view>

namespace lf::Input {

// Player 0 or 1. The reference lasts as long as the engine.
InputPlayer& Player(int index);

// Raw keys, whatever they are bound to.
bool WasPressed(Key key);
bool IsHeld(Key key);
bool WasReleased(Key key);
// The UTF-8 text typed since the last frame. The real keyboard types only while this is asked for in
// every frame: at other times an input method would swallow the game's keys.
std::string_view TypedText();

// Oldest first; the mouse is one of them. A finger that landed on a `TouchWidget` is not listed.
std::span<const Touch> Touches();

// Notices about the pads of both players. The pad is already counted in `PadConnected`, still counted
// in `PadDisconnecting`, and gone in `PadDisconnected`. The keyboard (`PadInfo::IsKeyboard`) comes with
// a key press and goes with a touch or click, which says only what the player now uses.
Event<const PadInfo&>& PadConnected();
Event<const PadInfo&>& PadDisconnecting();
Event<const PadInfo&>& PadDisconnected();

} // namespace lf::Input
