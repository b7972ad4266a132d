#pragma once

namespace lf {

// "legacyTitle": the older title screen, whose menu can only quit. No menu leads here.
void BuildLegacyTitleScene();

} // namespace lf
