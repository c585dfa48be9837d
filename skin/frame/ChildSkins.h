#pragma once

// What the frame takes from the control skins: their registrations, cache marks,
// owner drawing, list-box brushes, containers and window queries. Every call into
// the control folders goes through here.

#include "base/GdiObjects.h"

#include <windows.h>

#include <string>

namespace vendaxo::gdiplus {
class GraphicsPathWrapper;
}

namespace vendaxo::skin {

// The ten control registrations of a skinned frame window, transparent children last.
void SkinFrameChildren(int registryIndex, HWND window);
// A message box's registrations up to its statics (buttons to headers), and after them
// its toolbars.
void SkinMessageBoxControls(int registryIndex, HWND dialog);
void SkinMessageBoxToolbars(int registryIndex, HWND dialog);

// Every cached control picture of the window's entry is composed anew at its next paint.
void MarkChildCachesDirty(HWND window);
// Each WS_EX_TRANSPARENT child repaints now, over the new frame.
void RepaintTransparentChildren(HWND window);
void DispatchOwnerDraw(int registryIndex, const DRAWITEMSTRUCT& item);
// WM_CTLCOLORLISTBOX of a list box: its colours on the DC and a new pattern brush of
// what lies behind it, which replaces the one before; nullptr when none could be made.
HBRUSH ListBoxColourBrush(HDC dc, HWND listBox);
// Frees the pattern brush a list box holds.
void FreeListBoxColourBrush(HWND listBox);
void SkinPanelContainer(HWND window, int mode, COLORREF fillColour, int fillAlpha, int framed);
// The outline of a tab with rounded top corners, open at the bottom.
bool AddTopTabPath(gdiplus::GraphicsPathWrapper& path, int x, int y, int width, int height,
                   int corner);

bool HasVisibleStyle(HWND window);

struct ChildFont {
    std::string name;
    int size = 0;
    int style = 0;
};
// The family, size and style of the window's font as GDI+ reads them.
ChildFont WindowFont(HWND window);
std::string ControlText(HWND window);

}  // namespace vendaxo::skin
