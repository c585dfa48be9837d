#pragma once

// Skinned combo boxes: an opaque white face with a one-pixel outline, a drawn drop
// button, the text of a drop-down list, and magenta holes where the combo box's own
// children (its edit, its list) paint themselves.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

LRESULT CALLBACK ComboProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Repaints the combo box of item `itemIndex` of the entry's comboItems. Focus not given:
// the record's.
void PaintCombo(int registryIndex, int itemIndex, int hover = 0,
                std::optional<int> focus = std::nullopt);

}  // namespace vendaxo::skin
