#pragma once

namespace vendaxo::app {

// The created event: the skin's steps, then the scheduled-time field at today's
// midnight and the default activity name.
void OnMainWindowCreated();
// The creation handler without the skin: the scheduled time and the name.
void SetInitialValues();

}  // namespace vendaxo::app
