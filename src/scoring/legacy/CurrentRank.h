#pragma once

#include "scoring/digits/HighScore.h"

namespace lf {

// A rank, shown the way the best score is.
class CurrentRank final : public HighScore {};

} // namespace lf
