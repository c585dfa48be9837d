#pragma once

namespace vendaxo::app {

// The created event: the skin's steps, then the scheduled-time field at today's
// midnight and the default activity name.
void OnMainWindowCreated();

}  // namespace vendaxo::app
