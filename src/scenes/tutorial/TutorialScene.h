#pragma once

#include "engine/scene/Template.h"

namespace lf {

// A harmless hero shot with `picture`, as the demonstration ships fire.
Template FakeBulletTemplate(const char* picture);

// "tutorial": a demonstration of the controls.
void BuildTutorialScene();

} // namespace lf
