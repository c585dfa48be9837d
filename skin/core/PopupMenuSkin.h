#pragma once

// Skinned popup menus: a one-shot event hook catches the next popup-menu window of the
// process, which gets a rounded region and a frame in the theme; and the size answer
// for every owner-drawn item of a skinned menu.

#include "base/Text.h"
#include "base/UserObjects.h"
#include "skin/core/OneBasedList.h"
#include "skin/core/SkinRecords.h"

#include <windows.h>

#include <string>

namespace vendaxo::skin {

struct SkinnedMenuItem {
    base::Bytes icon;
    std::string text;
    std::string fontName;
    COLORREF textColour = 0;
    int fontSize = 0;
    int fontStyle = 0;
    int separator = 0;
};

struct SkinnedMenu {
    HMENU menu = nullptr;
    RoutineAddress commandCallback = 0;
    int itemWidth = 0;
    int itemHeight = 0;
    COLORREF hotColour = 0xFFFFFFFF;  // -1: themeColour
    OneBasedList<SkinnedMenuItem> items;
};

inline constexpr int kMenuSeparatorHeight = 12;

// The pending hook for the next popup-menu window; empty when none waits.
extern base::UniqueWinEventHook menuPopupHook;

// 1-based index of the skinned menu record for a menu handle, 0 for none.
int FindSkinnedMenu(HMENU menu);
// Hooks the next popup-menu start of the process. One hook at most is pending: while
// one waits, it serves the popup this call asks for, and no second one is installed.
void HookNextMenuPopup();
// Serves one event: the pending hook is removed first, then a popup-menu window is
// skinned. A hook that is not the pending one (an event that arrives after its hook
// served) is removed and its event ignored.
void CALLBACK MenuPopupEventProc(HWINEVENTHOOK hook, DWORD event, HWND window, LONG objectId,
                                 LONG childId, DWORD eventThread, DWORD eventTime);
void SkinPopupMenuWindow(HWND window);
LRESULT CALLBACK PopupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PaintPopupMenuFrame(HWND window);
// Item data: low word the item's index in its menu, high word (signed) the menu's
// index in skinnedMenuRegistry. Unknown menus and items leave the structure alone.
void MeasureMenuItem(HWND window, MEASUREITEMSTRUCT* measure);

}  // namespace vendaxo::skin
