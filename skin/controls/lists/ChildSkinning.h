#pragma once

#include <windows.h>

namespace vendaxo::skin {

// Runs every per-kind registration over the direct children of `parent`, in the order
// buttons, check boxes and radios, edits and combos, trackbars, progress bars, list
// controls, up-downs, headers, toolbars, then the transparent children when asked
// (the message box leaves them out).
void SkinChildControls(int registryIndex, HWND parent, bool withTransparentChildren);

}  // namespace vendaxo::skin
