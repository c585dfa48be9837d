#pragma once

// What keeps a skinned frame's surroundings in step with it: the cached-frame paint,
// docked children, follower windows and the list views' repaint.

#include <windows.h>

namespace vendaxo::skin {

// Copies the frame picture onto the window, its visible children excluded.
void BlitCachedFrame(int registryIndex);
// Re-places the docked children below or beside their navigation bar, down to the
// status bar.
void DockChildWindows(int registryIndex);
// Visibility mode: each follower takes the visibility the window is about to get.
// Position mode: each follower keeps its offset from the window's top-left corner.
void MoveFollowerWindows(HWND window, bool visibilityMode = false);
// The visible list views of the window's entry compose their pictures anew.
void InvalidateListViews(HWND window);

}  // namespace vendaxo::skin
