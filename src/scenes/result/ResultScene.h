#pragma once

namespace lf {

// "result": the tally after a stage, then the reward or the end of the run.
void BuildResultScene();

} // namespace lf
