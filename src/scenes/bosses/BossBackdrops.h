#pragma once

// The scenery that the later bosses bring with them, and that of boss rush.

#include "engine/scene/Template.h"

namespace lf {

class BossRushManager;

Template TigerBackdropTemplate();
Template SpiderBackdropTemplate();
Template ThreeHeadedBackdropTemplate();
// A copy starts inactive.
Template SnakeBackdropTemplate();

// The theatre's frame, and the four backdrops that `manager` changes in it.
void AddTheatre(BossRushManager& manager);

} // namespace lf
