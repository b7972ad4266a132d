#pragma once

namespace lf {

// "nameEntry": the run just ended, and a grid to sign it with. OK submits it and goes to the title.
// No menu leads here.
void BuildNameEntryScene();

} // namespace lf
