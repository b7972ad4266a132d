#pragma once

#include "engine/base/Math.h"

namespace lf {

class PauseMenu;

// Where the entries stand in the UI camera's world, by the number of their touch action: resume or
// continue, restart, exit.
inline constexpr Rect kPauseEntryAreas[] = {
    {-2.1f, 2.6f, 4.2f, 1},
    {-2.1f, 1.5f, 4.2f, 1},
    {-2.1f, 0.4f, 4.2f, 1},
};

// "PauseMenu", closed. Call it after the game manager, the ships and the HUD are built.
PauseMenu& AddPauseMenu();

} // namespace lf
