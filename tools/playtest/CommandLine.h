#pragma once

#include <iosfwd>

namespace lf::playtest {

// The whole program: reads the flags, runs, and prints the report as the last line of `out`. Returns
// the exit status, which is 0 only if no error was logged.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace lf::playtest
