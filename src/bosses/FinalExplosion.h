#pragma once

#include "engine/scene/Scene.h"

namespace lf {

// Sets off a copy of a `WakeBossExplosion` template and ends when its last blasts hide the boss.
Routine FinalExplosion(Template explosion, Vec3 position);

} // namespace lf
