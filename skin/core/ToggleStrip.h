#pragma once

// The check-box toggle strip is cut on a worker thread while the program builds its
// windows: decoding it and storing its six cells as pictures is the dearest step of the
// skin's start-up, and no check box is drawn before a window has been built.

#include "skin/core/ImageStrip.h"

namespace vendaxo::skin {

// Starts cutting the toggle strip for toggleImageStrip; GDI+ must be running.
void CutToggleStripAhead();
// The toggle strip, with a cut started ahead finished and put into toggleImageStrip.
const ImageStrip& ToggleImageStrip();
// Waits for a cut still running and forgets it: before GDI+ shuts down, and before the
// globals are cleared, so that no cut lands in them afterwards.
void DropToggleStripCutAhead();

}  // namespace vendaxo::skin
