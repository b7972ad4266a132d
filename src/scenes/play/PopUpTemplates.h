#pragma once

#include "engine/scene/Template.h"

namespace lf {

// Carries a `ScoreDeadEnemy`.
Template KillPopUpTemplate();
// Carries a `ScoreItemNum`.
Template CoinPopUpTemplate();

} // namespace lf
