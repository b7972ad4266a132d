#pragma once

#include "engine/base/Math.h"

namespace lf {

// Where the score pop-ups are drawn, in world units at depth 0: what the main camera shows between the
// HUD's bands, less a small margin. A pop-up whose flight could take it outside is drawn shifted, as little
// as keeps any such flight inside.
inline constexpr Rect kPopUpField{-5.2f, -5.2f, 10.4f, 12.05f};

} // namespace lf
