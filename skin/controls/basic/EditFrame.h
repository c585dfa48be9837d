#pragma once

// The frame the skin draws around edit boxes (and that combo boxes and list controls
// share): where a window's client area lies inside it, what kind of border it has, and
// colour-keyed copies into the owner's background cache.

#include <windows.h>

#include <optional>

namespace vendaxo::skin {

enum BorderKind { kNoBorder = 0, kPlainBorder = 1, kEdgeBorder = 2 };

// kPlainBorder for WS_BORDER; else kEdgeBorder for a window edge, client edge or modal
// dialog frame; else kNoBorder.
int GetBorderKind(HWND window);

// The client area in the window's own coordinates (0, 0 at its top-left corner),
// taken as centred in the window with 17 pixels kept for each scroll bar.
RECT GetNonClientInsets(HWND window);

// Copies the picture in `sourceDc` into the owner's background cache at the window's
// place, every pixel of `keyColour` left out. The owner is found through Kj_FuID when
// asked, else Hw_FuID, else Hw_lbID (a registered window is its own owner).
void TransparentBlitToCache(HWND window, HDC sourceDc, COLORREF keyColour, bool useKjFuId = false);

// The outlines of an edit's frame, drawn along the edges of `dc`, which is the edit's
// size. Omitted states: focus from the edit's record (0 without one), not hovered.
// Nothing for an edit outside every skinned window.
void PaintEditFrame(HWND edit, std::optional<int> focused, std::optional<int> hovered, HDC dc);
// Paints the ring outside the client area onto the edit and into the owner's cache.
void PaintEditBorder(HWND edit, std::optional<int> focused = std::nullopt,
                     std::optional<int> hovered = std::nullopt);
// Fills the client area with the background under it and white at `alpha` over that,
// into `dc` at (0, 0), or onto the window at its client area when no DC is given.
void EraseEditBackground(HWND window, HDC dc = nullptr, std::optional<int> alpha = std::nullopt);

}  // namespace vendaxo::skin
