#pragma once

// Containers: panels, group boxes, tab controls, layered panels' windows and toolbars
// with children. A container passes the skin on to its own children and, when it draws
// a face, is painted by the skin and serves its later paints from the owner's cache.

#include <windows.h>

namespace vendaxo::skin {

// Lists the window as a container of its skinned top-level window, skins its children
// and installs the container procedure. Nothing for a window under no skinned window
// or one that is a container already. A group box or tab control always draws its face.
// fillColour 0 means no fill.
void SkinContainer(HWND window, int drawsFace = 1, COLORREF fillColour = 0, int fillAlpha = 255,
                   int framed = 0);
// Gives the container its previous procedure back, drops its record and renumbers the
// remaining containers. Nothing for an index that names no record.
void UnskinContainer(int registryIndex, int containerIndex);
// The nearest ancestor (not the window itself) whose picture is its children's
// background (Wxk_Zpf 1); null for none.
HWND FindBackgroundPanel(HWND window);
// Marks every cached picture of a skinned top-level window stale: the container faces,
// and unless `containersOnly`, the generic controls, labels, list controls and the
// navigation bars and layered panels on it.
void MarkCachesDirty(HWND skinnedWindow, bool containersOnly = false);
// Repaints the window's transparent children (hidden ones too) over what lies under them.
void RefreshTransparentChildren(HWND window);

// A "Button" with the group-box style.
bool IsGroupBox(HWND window);

}  // namespace vendaxo::skin
