#pragma once

namespace lf {

// "DevTest": the development aids on a bare field: a sliding backdrop, dolls that come at the seconds
// of a test list, the older wave list of the store shown in the log, the controllers in the log, and
// the older stage-2 spawner.
void BuildDevTestScene();

} // namespace lf
