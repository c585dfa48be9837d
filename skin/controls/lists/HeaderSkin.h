#pragma once

#include <windows.h>

namespace vendaxo::skin {

// The procedure of skinned headers: the skin paints every item itself, with a hot and
// a pressed look for button-style headers.
LRESULT CALLBACK HeaderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The 1-based item under the client point in lParam (its x alone), 0 for none; the five
// pixels at each edge of an item, where the divider is dragged, belong to none.
int HitTestHeaderItem(int registryIndex, int listIndex, LPARAM point);
// Paints every item of a record's header onto the header and into the owner's cache.
void PaintHeader(int registryIndex, int listIndex);

}  // namespace vendaxo::skin
