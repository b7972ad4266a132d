#pragma once

// The heroes' shots and drones that are objects of their own.

#include "engine/scene/Template.h"

namespace lf {

Template LaserBulletTemplate();
// `spark` carries an `EnemyHitEffect`.
Template HomingShotTemplate(Template spark);
Template GirlSubBulletTemplate();
Template FunnelTemplate();

} // namespace lf
