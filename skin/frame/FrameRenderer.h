#pragma once

// The full render of a skinned frame: its frame picture, caption and status snapshots
// and background cache, and with `present` the region, the copy onto the window and the
// repaint of the skinned children.

#include <windows.h>

namespace vendaxo::skin {

// `target` 0 means the window's own DC, taken and released here.
void RenderFrame(int registryIndex, HDC target, bool present);
void ApplyRoundRegion(HWND window);
// The skinned direct children repaint (controls inside containers are their containers').
void InvalidateSkinnedChildren(int registryIndex);
// Marks a skinned control for a new background and invalidates it, with its visible direct
// children when asked.
void InvalidateControlAndChildren(HWND window, bool withChildren);

}  // namespace vendaxo::skin
