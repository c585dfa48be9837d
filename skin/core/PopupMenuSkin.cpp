/*
 * Skins the process's popup menus. HookNextMenuPopup installs one out-of-context event hook, and
 * its callback removes that hook. For a window of the system popup-menu class, the callback then
 * gives the window a rounded region, subclasses it and paints its frame. The frame is drawn with
 * GDI+ into a pooled memory DC and copied to the whole-window DC with the client area clipped out,
 * and WM_NCPAINT repeats that paint. MeasureMenuItem answers item sizes from skinnedMenuRegistry
 * by splitting the item data.
 */
#include "skin/core/PopupMenuSkin.h"

#include "skin/core/ColourGeometry.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/RoundRectPath.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "skin/core/WindowRects.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {

base::UniqueWinEventHook menuPopupHook;

namespace {

constexpr char kPopupMenuClass[] = "#32768";
constexpr BYTE kFrameWhiteAlpha = 230;
constexpr BYTE kOuterLineAlpha = 150;
constexpr BYTE kThemeLineAlpha = 60;
constexpr int kFrameCorner = 5;

// The frame picture: the theme base colour under white at alpha 230, outlined in black
// and then in the theme colour.
void DrawMenuFrame(HDC dc, int width, int height) {
    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(dc);
    gdiplus::SolidBrushWrapper base;
    base.CreateSolidFill(RgbToArgb(themeBaseColour));
    graphics.FillRectangle(base, 0, 0, static_cast<float>(width), static_cast<float>(height));
    // Start and end colours are equal, so this gradient brush lays an even white veil over the
    // base colour.
    gdiplus::LinearGradientBrushWrapper white;
    white.CreateLineBrush(MakePointF(0, 0), MakePointF(static_cast<float>(width), 0),
                          RgbToArgb(0xFFFFFF, kFrameWhiteAlpha),
                          RgbToArgb(0xFFFFFF, kFrameWhiteAlpha));
    graphics.FillRectangle(white, 0, 0, static_cast<float>(width), static_cast<float>(height));
    gdiplus::GraphicsPathWrapper outline;
    outline.CreatePath();
    // Width and height less one keep the 1-pixel outline inside the last column and row of the
    // bitmap.
    AddRoundRectPathF(outline, 0, 0, static_cast<float>(width - 1), static_cast<float>(height - 1),
                      kFrameCorner);
    gdiplus::PenWrapper black;
    black.CreatePen1(RgbToArgb(0x000000, kOuterLineAlpha), 1.0f);
    graphics.DrawPath(black, outline);
    gdiplus::PenWrapper theme;
    theme.CreatePen1(RgbToArgb(themeColour, kThemeLineAlpha), 1.0f);
    graphics.DrawPath(theme, outline);
}

}  // namespace

int FindSkinnedMenu(HMENU menu) {
    return skinnedMenuRegistry.FindIndex(
        [menu](const SkinnedMenu& record) { return record.menu == menu; });
}

void HookNextMenuPopup() {
    if (menuPopupHook) {
        return;
    }
    menuPopupHook.reset(SetWinEventHook(EVENT_SYSTEM_MENUPOPUPSTART, EVENT_SYSTEM_MENUPOPUPSTART,
                                        nullptr, &MenuPopupEventProc, GetCurrentProcessId(), 0,
                                        WINEVENT_OUTOFCONTEXT));
}

void CALLBACK MenuPopupEventProc(HWINEVENTHOOK hook, DWORD event, HWND window, LONG, LONG, DWORD,
                                 DWORD) {
    // An event from any hook other than the pending one, including a hook already reset here,
    // leads to that hook being unhooked and the event being dropped.
    if (!hook || hook != menuPopupHook.get()) {
        UnhookWinEvent(hook);
        return;
    }
    // Removed before the skinning, which sends the window messages: the hook has served.
    menuPopupHook.reset();
    // Only the system popup-menu class is skinned; any other popup-start event still uses up the
    // one-shot hook.
    if (event == EVENT_SYSTEM_MENUPOPUPSTART && GetClassNameText(window) == kPopupMenuClass) {
        SkinPopupMenuWindow(window);
    }
}

void SkinPopupMenuWindow(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // CreateRoundRectRgn leaves out the right and bottom edges, hence width + 1 and height + 1 to
    // cover the whole window.
    base::UniqueRegion region(CreateRoundRectRgn(0, 0, width + 1, height + 1, 4, 4));
    // If SetWindowRgn fails, the UniqueRegion still owns the region and deletes it.
    if (SetWindowRgn(window, region.get(), TRUE)) {
        static_cast<void>(region.release());  // the window owns it now
    }
    SubclassWindow(window, &PopupMenuProc);
    // Painted now as well, since the subclass sees only WM_NCPAINT messages that come later.
    PaintPopupMenuFrame(window);
}

LRESULT CALLBACK PopupMenuProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_NCPAINT:
            PaintPopupMenuFrame(window);
            // Returning without calling the previous procedure keeps the default non-client paint
            // from drawing over the frame.
            return 0;
        default:
            return CallPreviousProcedure(window, message, wParam, lParam);
    }
}

void PaintPopupMenuFrame(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const RECT client = GetClientAreaInWindow(window);

    // The memory DC's origin matches the window's top-left corner, as the whole-window DC uses
    // window coordinates.
    const PooledMemoryDc memory = CreateMemoryDcForRect({0, 0, width, height});
    const base::WindowDc windowDc = base::WindowDc::OfWholeWindow(window);
    if (!memory || !windowDc) {
        return;
    }
    DrawMenuFrame(memory.get(), width, height);
    // The client rectangle is in window coordinates; clipping it out leaves the items as the menu
    // drew them.
    ExcludeClipRect(windowDc.get(), client.left, client.top, client.right, client.bottom);
    BitBlt(windowDc.get(), 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
}

void MeasureMenuItem(HWND, MEASUREITEMSTRUCT* measure) {
    // Example: item data 0x00020003 selects menu 2 of the registry and its item 3. At gives
    // nullptr for 0, negative or out-of-range indices.
    const auto data = static_cast<std::int32_t>(measure->itemData);
    const SkinnedMenu* menu = skinnedMenuRegistry.At(HighWord(data));
    if (!menu) {
        return;
    }
    const SkinnedMenuItem* item = menu->items.At(LowWord(data));
    if (!item) {
        return;
    }
    measure->itemWidth = menu->itemWidth;
    // Separators take the fixed height instead of the menu's item height.
    measure->itemHeight = item->separator ? kMenuSeparatorHeight : menu->itemHeight;
}

}  // namespace vendaxo::skin
