#pragma once

// The per-kind registrations of the list, range, header and generic controls: each
// walks the direct children of `parent`, lists every control of its kind in the
// registry entry `registryIndex`, links it through its window properties and installs
// the kind's procedure. A control that is listed already is left as it is.

#include <windows.h>

namespace vendaxo::skin {

void SkinTrackbars(int registryIndex, HWND parent);
void SkinProgressBars(int registryIndex, HWND parent);
// List boxes, combo boxes' drop lists, list views, tree views, IP-address fields and
// date-time pickers.
void SkinListControls(int registryIndex, HWND parent);
void SkinUpDowns(int registryIndex, HWND parent);
// Header controls among the children and inside the children that are list views.
void SkinHeaders(int registryIndex, HWND parent);
// Toolbars; the owner is found from the toolbar itself, so the index is not used.
void SkinToolbars(int registryIndex, HWND parent);
// Children with WS_EX_TRANSPARENT (edit boxes aside): they copy each paint into the
// owner's background cache.
void SkinTransparentChildren(int registryIndex, HWND parent);

// A "ListBox" with LBS_OWNERDRAWFIXED or LBS_OWNERDRAWVARIABLE.
bool IsOwnerDrawListBox(HWND window);

}  // namespace vendaxo::skin
