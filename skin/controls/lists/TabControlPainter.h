#pragma once

// A tab control's face: the rounded body around the page area, each tab as a filled and
// outlined path with its text, and the strip that opens the body where the selected tab
// meets it.

#include <windows.h>

namespace vendaxo::skin {

// The side the tabs stand on, from the window style.
enum TabSide { kTabsOnTop = 0, kTabsOnLeft = 1, kTabsOnRight = 2, kTabsOnBottom = 3 };
TabSide TabSideOf(LONG style);

struct TabFrameRects {
    RECT body;      // the page area's outline
    RECT junction;  // where the selected tab opens the body's outline
};
// From the client rectangle, the selected tab's rectangle and the row count.
TabFrameRects TabBodyAndJunction(TabSide side, const RECT& client, const RECT& selectedTab,
                                 int rows);

// Whether the window is a container of the registry entry.
bool IsContainer(int registryIndex, HWND window);

// `dc` is a 32-bit memory DC holding the control's composed background.
void PaintTabControl(HWND tabControl, HDC dc);
void PaintTabItem(HWND tabControl, HDC dc, int index, bool selected, TabSide side);

}  // namespace vendaxo::skin
