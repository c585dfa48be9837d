#pragma once
// The Win32 window of one template control: its class, styles and id, and
// what its kind needs once it exists (columns, pages, check state, the text
// limit, the layer's subclass, a hosted browser).
#include <windows.h>

#include "forms/Form.h"

namespace vendaxo::forms {

// Null when the window cannot be created.
HWND CreateControlWindow(ControlRecord& control, HWND parent);

// Puts the window under all its siblings in the window order, where they show over it.
void LowerBelowSiblings(HWND window);

}  // namespace vendaxo::forms
