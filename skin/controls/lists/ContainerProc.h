#pragma once

#include <windows.h>

namespace vendaxo::skin {

// The procedure of every container: paints the face when it is stale and copies it
// from the owner's cache otherwise, keeps children that lie on the face in step,
// routes the owner-draw of skinned buttons and menus, gives list boxes a brush of their
// background, and un-skins the container when its window goes.
LRESULT CALLBACK ContainerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Copies `area` of the container's client area from the owner's background cache onto
// the window, its children left out.
void RepaintContainerBackground(HWND window, const RECT& area);
// Re-places the windows docked in the container to its client size.
void DockChildPanels(int registryIndex, int containerIndex);

}  // namespace vendaxo::skin
