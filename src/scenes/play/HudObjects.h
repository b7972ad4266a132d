#pragma once

#include "scenes/Stagecraft.h"

namespace lf {

class GetGaugeEff;
class GrazeUI;

// Where a finger finds the pause button, in the UI camera's world.
inline constexpr Rect kPauseButtonArea{3.55f, -4.37f, 0.78f, 0.72f};

// The bands with "Score", "HighScore", "SoulCount" and the gauge bars, and "InGameUI" with the doors.
// Call it after the ships are built: it joins their rings to its bars.
void AddHud();

// The ship's child "GrazeUI" with its rings.
GrazeUI& AddGrazeUI(GameObject& ship);
// The ship's child "GetGaugeEff" with its sparks.
GetGaugeEff& AddGetGaugeEff(GameObject& ship);

// A copy starts inactive.
Template BreakSoulEffectTemplate();

} // namespace lf
