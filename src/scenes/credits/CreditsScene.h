#pragma once

namespace lf {

// "credits": the roll over changing pictures.
void BuildCreditsScene();

} // namespace lf
