#pragma once

// Owner-drawn items of the menus listed in skinnedMenuRegistry. An item's data holds,
// in its low 32 bits, the menu's index in the registry (high word) and the item's
// index in that menu (low word).

#include <windows.h>

namespace vendaxo::skin {

// Lays the owner's picture or base colour and the tinted icon column under the item,
// draws it, and copies it onto the menu's DC. `window` is the skinned window that owns
// the menu.
void PaintMenuItemBackground(HWND window, const DRAWITEMSTRUCT& item);
// Draws the item into `dc`, whose origin is the item's top-left corner. Item data that
// names no item draws nothing.
void PaintMenuItem(const DRAWITEMSTRUCT& item, HDC dc);

}  // namespace vendaxo::skin
