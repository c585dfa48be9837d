#pragma once

// Simulated scroll bars. A skinned edit box or list control keeps its system scroll
// bars, which do the scrolling; over each lies an overlay, a disabled Static window
// (so the mouse reaches the bar beneath) painted in the skin's look from the
// control's GetScrollBarInfo. The overlay's handle and the part rectangles of its last
// paint live in the control's record.

#include <windows.h>

namespace vendaxo::skin {

// Part codes of a simulated bar.
enum ScrollPart { kNoScrollPart = 0, kThumbPart = 1, kFirstArrowPart = 3, kSecondArrowPart = 4 };

// A visible overlay lies over the bar; a hidden one waits 10 x 10 at (0, 0) of the
// parent until a synchronisation shows and places it.
HWND CreateVScrollOverlay(HWND control, bool visible);
HWND CreateHScrollOverlay(HWND control, bool visible);

LRESULT CALLBACK VScrollOverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK HScrollOverlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Paints the control's bar into its overlay and into the owner's cache; `hotPart` is
// drawn hot.
void PaintVScrollBar(HWND control, int hotPart = 0);
void PaintHScrollBar(HWND control, int hotPart = 0);

// The part under a screen point packed as WM_NCMOUSEMOVE packs it, by the rectangles
// of the bar's last paint (edges inside).
int HitTestVScroll(HWND control, LPARAM screenPoint);
int HitTestHScroll(HWND control, LPARAM screenPoint);

// Shows, hides and moves the control's overlays to match its scroll bars. Overlays not
// given come from the control's record; `show` (list controls only) -1 follows the
// control's visibility, 0 or less hides, 1 or more shows.
void SyncScrollOverlays(HWND control, HWND horizontalOverlay = nullptr,
                        HWND verticalOverlay = nullptr, int show = -1);

}  // namespace vendaxo::skin
