#pragma once
#include <string>

namespace vendaxo::app {

// Writes "time stamp===>>>message\r\n" to the send log and the run log. Safe
// from the bulk-send worker; does nothing once the window is gone.
void AppendLog(const std::string& message);

}  // namespace vendaxo::app
