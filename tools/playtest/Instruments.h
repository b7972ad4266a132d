#pragma once

#include "playtest/Instrument.h"
#include "playtest/Options.h"

#include <memory>

namespace lf::playtest {

// The instruments that `options` ask for, in the order in which they act. All that a run knows of the
// game's rules comes in through here.
std::vector<std::unique_ptr<Instrument>> MakeInstruments(const Options& options);

} // namespace lf::playtest
