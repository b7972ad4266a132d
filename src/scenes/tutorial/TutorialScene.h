#pragma once

namespace lf {

// "tutorial": a demonstration of the controls.
void BuildTutorialScene();

} // namespace lf
