#pragma once

// Owner-drawn items of a skinned window reach their painters here: push buttons by
// the kind of their record, items of skinned menus by the menu-item painter. The
// parent's skin procedure hands over a copy of WM_DRAWITEM's structure.

#include <windows.h>

namespace vendaxo::skin {

void DispatchDrawItem(int registryIndex, const DRAWITEMSTRUCT& item);

}  // namespace vendaxo::skin
