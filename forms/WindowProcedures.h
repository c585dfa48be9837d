#pragma once
// The layer's own window classes and its subclassing of system controls.
#include <windows.h>

#include "forms/Form.h"

namespace vendaxo::forms {

inline constexpr char kFormWindowClass[] = "VendaxoFormWindow";
inline constexpr char kPanelClass[] = "VendaxoPanel";
inline constexpr char kCanvasClass[] = "VendaxoCanvas";
inline constexpr char kBrowserBoxClass[] = "VendaxoBrowserBox";

bool RegisterWindowClasses();

// Puts the layer's procedure in front of a system control's own; everything
// the layer does not handle goes on to the previous procedure.
void SubclassControl(ControlRecord& control);

}  // namespace vendaxo::forms
