#pragma once

namespace lf {

class HeroControl;

// "Hero" and "CoopHero", waiting below the field, their bombs, and the "Touch Controller" with its
// layouts. Gives player 1's controller.
HeroControl& AddHeroes();

} // namespace lf
