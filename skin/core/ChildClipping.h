#pragma once

// Keeping a window's children out of what is copied onto it.

#include "base/GdiObjects.h"
#include "skin/core/SkinRecords.h"

#include <windows.h>

#include <vector>

namespace vendaxo::skin {

bool IsTransparentWindow(HWND window);
// The transparent children of `parent` among the windows the entry's records name, each
// once: found without a walk over the window manager.
std::vector<HWND> RecordedTransparentChildren(const SkinRegistryEntry& entry, HWND parent);
// Excludes the visible children from the DC's clip, their rectangles clamped to the
// window's painted size.
void ClipChildrenFromDc(HWND window, HDC dc);
// The same on the window's own client DC.
[[nodiscard]] base::WindowDc ClipChildrenFromWindowDc(HWND window);
// The window's client DC with every visible child left out by the system in one call,
// where ClipChildrenFromWindowDc asks for each child in turn. For a frame or a container,
// whose copies cover no more than their painted size.
[[nodiscard]] base::WindowDc ClientDcWithoutChildren(HWND window);
// Excludes only the unskinned children, Edit children and those marked Zqk_LbID.
void ClipUnskinnedChildren(HWND window, HDC dc);
[[nodiscard]] base::WindowDc ClipUnskinnedChildrenFromWindowDc(HWND window);
// Excludes the visible, non-transparent children from a DC in the owner's window
// coordinates (those of the background cache).
HDC ExcludeVisibleChildren(HWND window, HDC dc);
// For a child window that clips its siblings, excludes the visible, non-transparent
// siblings above it in the window order from a DC in the owner's window coordinates:
// the screen shows them there, so the cache must keep their pictures.
void ExcludeSiblingsAbove(HWND window, HDC dc);
// Both of the above, in one request for a window that nothing covers.
void ExcludeWhatCoversWindow(HWND window, HDC dc);
void InvalidateVisibleChildren(HWND window);
// Tells the container the control sits in that its face must be painted again.
void MarkContainerDirty(HWND control);

}  // namespace vendaxo::skin
