#pragma once

// A tree view drawn whole by the skin over its background: row highlights, icons, texts,
// check boxes, expand buttons and dotted lines, in the colours of its record.

#include <windows.h>

namespace vendaxo::skin {

void PaintTreeView(HWND tree);
// Twice the state-image index of an item state: 2 unchecked, 4 checked, 6 third state.
int TreeStateImageBits(int state);
// The TVIS_ flag bits of an item state.
int TreeStateBits(int state);

}  // namespace vendaxo::skin
