#pragma once

// Each template carries the component that it is named after.

#include "engine/scene/Template.h"

namespace lf {

Template ExplosionTemplate();
Template MiddelExplosionTemplate();
Template CrossExplosionTemplate();
Template BossNormalExplosionTemplate();
// Needs "bossFlash" in the scene.
Template WakeBossExplosionTemplate();

} // namespace lf
