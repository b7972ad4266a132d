#pragma once

namespace lf {

// The scene "title": the opening parade and every menu before a run.
void BuildTitleScene();

} // namespace lf
