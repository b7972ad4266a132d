#pragma once

namespace lf {

class HeroControl;

// "Touch Controller" with its layouts for play and for the pause, and the plane that fingers steer on.
void AddTouchController(HeroControl& control);

} // namespace lf
