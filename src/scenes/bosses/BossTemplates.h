#pragma once

// The managers of the five bosses, each with the templates of its forms and its backdrop.

#include "engine/scene/Template.h"

namespace lf {

Template GatekeeperManagerTemplate();
Template TigerManagerTemplate();
Template SpiderManagerTemplate();
Template ThreeHeadedManagerTemplate();
Template SnakeManagerTemplate();

} // namespace lf
