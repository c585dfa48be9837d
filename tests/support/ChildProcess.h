#pragma once
// Runs the calling program again in a process of its own, for figures that
// must not share a process with what came before (peak memory, start-up).
#include <string>

namespace vendaxo::test {

// Waits for the child; what it printed on its standard output, or empty when
// it could not start or ended with a code other than 0.
std::string OutputOfThisProgram(const std::string& arguments);

}  // namespace vendaxo::test
