#pragma once

#include <cstddef>

namespace lf {

// Every `operator new` in this program since it began.
std::size_t AllocationCount();

} // namespace lf
