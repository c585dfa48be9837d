/*
 * Acts as the subclass procedure of skinned frame windows. It resolves the window's registry index
 * and entry, and a window without an entry goes straight to the previous procedure. WM_PAINT,
 * WM_ERASEBKGND, WM_CLOSE and WM_NCDESTROY are answered here. Owner-draw and list box colour
 * messages are answered here only when their handler gives a value. Every other message passes
 * through Observe, which updates the entry's flags or calls a handler, and then still reaches the
 * previous procedure. The renderPending flag links the steps: size and system commands set it, and
 * paint and show clear it. It decides whether a paint renders the frame in full or only copies the
 * cached picture.
 */
#include "skin/frame/FrameWindowProc.h"

#include "skin/frame/CaptionButtonMouse.h"
#include "skin/frame/CaptionPainting.h"
#include "skin/frame/ChildSkins.h"
#include "skin/frame/CloseAnimations.h"
#include "skin/frame/DropShadow.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameForwarding.h"
#include "skin/frame/FrameLayout.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/FrameSurroundings.h"
#include "skin/frame/UnskinWindow.h"

#include "skin/core/BackgroundCache.h"
#include "skin/core/ControlTable.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"

#include "base/GdiObjects.h"
#include "gdiplus/Wrappers.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace vendaxo::skin {
namespace {

constexpr UINT kQuitMessage = WM_QUIT;
constexpr std::int32_t kCloseAllowed = 1;

// Every message this procedure does not answer itself ends here and takes the previous procedure's
// result.
LRESULT PassOn(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(window, message, wParam, lParam);
}

void ShowShadow(const SkinRegistryEntry& entry, bool show) {
    if (entry.shadowWindow) {
        ShowWindow(entry.shadowWindow, show ? SW_SHOWNA : SW_HIDE);
    }
}

// The work area is the desktop less bars such as the taskbar. The rect starts zeroed, so a failed
// call gives an empty rect.
RECT WorkArea() {
    RECT area{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The paint DC is held in an optional so it can be released at a chosen point: before
// DefWindowProcA, before flags are cleared, or before transparent children repaint.
LRESULT OnPaint(int index, SkinRegistryEntry& entry, WPARAM wParam, LPARAM lParam) {
    const HWND window = entry.window;
    std::optional<base::PaintDc> paint(std::in_place, window);
    // A minimized frame renders nothing. The pending render is dropped and default painting takes
    // over.
    if (entry.minimized) {
        entry.renderPending = 0;
        paint.reset();
        return DefWindowProcA(window, WM_PAINT, wParam, lParam);
    }
    if (entry.renderPending) {
        RenderFrame(index, nullptr, true);
        // The entry is fetched again after RenderFrame rather than reusing `entry`, and each later
        // step checks the result for null.
        SkinRegistryEntry* rendered = FrameEntryAt(index, window);
        if (rendered && rendered->listViewsDirty) {
            rendered->listViewsDirty = 0;
            InvalidateListViews(window);
        }
        paint.reset();
        // Clearing both flags lets the next pending render again be preceded by one erase from the
        // background cache, because OnEraseBackground needs both to be 0.
        if (rendered) {
            rendered->erasedAfterRender = 0;
            rendered->shown = 0;
        }
        return 0;
    }
    // With no render pending, only the cached picture is copied. The transparent children repaint
    // after the paint DC is released.
    BlitCachedFrame(index);
    entry.renderPending = 0;
    paint.reset();
    RepaintTransparentChildren(window);
    return 0;
}

// A return of 1 tells Windows the background is erased, so the class brush never paints over the
// frame. The cache erase runs at most once per pending render, never while sizing, and never right
// after a show.
LRESULT OnEraseBackground(SkinRegistryEntry& entry, HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    if (entry.renderPending && !entry.sizing && entry.backgroundCacheDc && !entry.shown &&
        !entry.erasedAfterRender) {
        RepaintFromBackgroundCache(entry.window, false, true);
        entry.erasedAfterRender = 1;
    }
    return 1;
}

// Only a show while hiddenSinceShow is 0 renders. A hide, or a show once hiddenSinceShow is set,
// takes the else branch.
void OnShowWindow(int index, SkinRegistryEntry& entry, bool show) {
    const HWND window = entry.window;
    if (show && !entry.hiddenSinceShow) {
        {
            // The paint DC's scope closes before the flags are updated.
            const base::PaintDc paint(window);
            RenderFrame(index, nullptr, true);
        }
        SkinRegistryEntry* shown = FrameEntryAt(index, window);
        if (shown) {
            shown->shown = 1;
            shown->renderPending = 0;
            // The shadow is shown and placed only for a frame that is not maximized.
            if (shown->shadowWindow && !shown->maximized) {
                ShowShadow(*shown, true);
                PlaceShadow(window);
            }
            shown->hiddenSinceShow = 0;
        }
    } else {
        entry.hiddenSinceShow = 1;
        entry.shown = 0;
        ShowShadow(entry, false);
    }
    // Followers get visibility mode on both branches, before the previous procedure applies the
    // change.
    MoveFollowerWindows(window, true);
}

void OnSetText(int index, const SkinRegistryEntry& entry, LPARAM text) {
    // The title is drawn only when the entry draws titles and its frame is shown. Otherwise the
    // text change goes on untouched.
    if (!entry.drawTitle || !entry.frameShown) {
        return;
    }
    // A null text clears the title.
    const char* given = reinterpret_cast<const char*>(text);
    gdiplus::GraphicsWrapper graphics;
    DrawCaptionTitle(index, graphics, false, std::string(given ? given : ""));
}

// Child caches are marked dirty unless the frame is minimized. The first WM_SIZE while
// firstSizePending is set clears the pending render instead of setting it. Later ones set it
// unless renderOnSizeBlocked is set.
void OnSize(int index, SkinRegistryEntry& entry) {
    const HWND window = entry.window;
    if (!entry.minimized) {
        MarkChildCachesDirty(window);
    }
    SkinRegistryEntry* sized = FrameEntryAt(index, window);
    if (!sized) {
        return;
    }
    // The hovered caption button is reset because a size change moves the buttons.
    sized->hoveredCaptionButton = 0;
    if (firstSizePending) {
        sized->renderPending = 0;
        firstSizePending = 0;
    } else if (!sized->renderOnSizeBlocked) {
        sized->renderPending = 1;
    }
    DockChildWindows(index);
}

// When maximized, the maximum track size is the work area: a work area of 0,0,1920,1040 gives
// 1920x1040. When not maximized, limits apply only if sizeLimitsSet, and otherwise the system's
// values stay.
void OnGetMinMaxInfo(const SkinRegistryEntry& entry, LPARAM lParam) {
    auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
    if (entry.maximized) {
        const RECT area = WorkArea();
        info.ptMinTrackSize = {entry.minTrackWidth, entry.minTrackHeight};
        info.ptMaxTrackSize = {area.right - area.left, area.bottom - area.top};
    } else if (entry.sizeLimitsSet) {
        info.ptMinTrackSize = {entry.minTrackWidth, entry.minTrackHeight};
        info.ptMaxTrackSize = {entry.maxTrackWidth, entry.maxTrackHeight};
    }
}

// A frame with a maximize button whose client fills the screen is treated as maximized and sized
// to the work area at 0,0. On a 1920x1080 screen with a 40-pixel taskbar, it becomes 1920x1040.
// The client is then smaller than the screen, so the nested WM_WINDOWPOSCHANGED does not resize
// again.
void OnWindowPosChanged(int index, SkinRegistryEntry& entry) {
    const HWND window = entry.window;
    if (entry.hasMaximizeButton) {
        const RECT area = WorkArea();
        const RECT client = ClientRectOf(window);
        if (client.right == GetSystemMetrics(SM_CXSCREEN) &&
            client.bottom == GetSystemMetrics(SM_CYSCREEN)) {
            entry.maximized = 1;
            SetWindowPos(window, nullptr, 0, 0, area.right - area.left, area.bottom - area.top,
                         SWP_NOZORDER | SWP_NOOWNERZORDER);
        }
    }
    // SetWindowPos sends messages back into this procedure, so the entry is fetched again before
    // use.
    const SkinRegistryEntry* placed = FrameEntryAt(index, window);
    if (!placed) {
        return;
    }
    // Caption buttons are laid out again on every position change. The status bar is laid out only
    // when the entry has one.
    LayoutCaptionButtons(index);
    if (placed->statusBarHeight > 0) {
        RelayoutStatusBar(index);
    }
    MoveFollowerWindows(window);
}

// The command is observed before the previous procedure carries it out, so the flags and the
// shadow change first.
void OnSysCommand(SkinRegistryEntry& entry, WPARAM command) {
    switch (command) {
        case SC_MAXIMIZE:
            entry.maximized = 1;
            entry.renderPending = 1;
            ShowShadow(entry, false);
            break;
        case SC_RESTORE:
            entry.renderPending = 1;
            entry.minimized = 0;
            ShowShadow(entry, !entry.maximized);
            break;
        case SC_MINIMIZE:
            entry.renderPending = 1;
            entry.minimized = 1;
            ShowShadow(entry, false);
            break;
        default:
            break;
    }
}

// A window leaving its minimized state flags its list views. The next rendering paint then
// invalidates them.
void OnQueryOpen(SkinRegistryEntry& entry) {
    entry.minimized = 0;
    entry.listViewsDirty = 1;
    ShowShadow(entry, !entry.maximized);
}

void OnActivate(SkinRegistryEntry& entry, WPARAM wParam) {
    switch (LOWORD(wParam)) {
        case WA_ACTIVE:
        case WA_CLICKACTIVE:
            entry.active = 1;
            break;
        case WA_INACTIVE:
            entry.active = 0;
            break;
        default:
            break;
    }
}

// Only an exact FALSE or TRUE is stored. Any other value leaves `active` as it was.
void OnActivateApp(SkinRegistryEntry& entry, WPARAM active) {
    if (active == FALSE || active == TRUE) {
        entry.active = static_cast<int>(active);
    }
}

// The shadow's enabled state follows the frame's, except when maximized.
void OnEnable(const SkinRegistryEntry& entry, WPARAM enabled) {
    if (entry.shadowWindow && !entry.maximized) {
        EnableWindow(entry.shadowWindow, static_cast<BOOL>(enabled));
    }
}

// Returning 0 without passing WM_CLOSE on keeps the window open, because the previous procedure
// never sees the message.
LRESULT OnClose(int index, HWND window, WPARAM wParam, LPARAM lParam) {
    if (const RoutineAddress query = SkinEntryAt(index)->closeQueryCallback) {
        // Only an answer of exactly 1 lets the window close.
        if (static_cast<std::int32_t>(CallRoutineWithArgs(query, {})) != kCloseAllowed) {
            return 0;
        }
    }
    if (SkinRegistryEntry* entry = FrameEntryAt(index, window)) {
        if (entry->shadowWindow) {
            // std::exchange clears the entry's handle before destroying it, so later shadow calls
            // find none.
            DestroyWindow(std::exchange(entry->shadowWindow, nullptr));
        }
        PlayCloseAnimation(window, entry->closeAnimation);
    }
    return PassOn(window, WM_CLOSE, wParam, lParam);
}

// The caption fade timer is stopped first. UnskinAndPassOn then removes the skin and returns the
// previous procedure's result.
LRESULT OnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam) {
    StopCaptionFadeTimer(window);
    return UnskinAndPassOn(window, wParam, lParam);
}

// gdiplusToken is zeroed as well, so neither token is used again.
void OnQuit() {
    // GDI+ is shut down once: the tokens are spent.
    StopGdiplus(std::exchange(startupGdiplusToken, 0), true);
    gdiplusToken = 0;
}

// The messages the procedure only watches on their way to the previous procedure.
void Observe(int index, SkinRegistryEntry& entry, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = entry.window;
    switch (message) {
        case WM_SHOWWINDOW:
            OnShowWindow(index, entry, wParam != FALSE);
            break;
        case WM_SETTEXT:
            OnSetText(index, entry, lParam);
            break;
        case WM_SIZE:
            OnSize(index, entry);
            break;
        case WM_SIZING:
            // The sizing and moving flags hold from WM_SIZING or WM_MOVING until WM_EXITSIZEMOVE.
            // While sizing, no cache erase runs.
            entry.sizing = 1;
            break;
        case WM_MOVING:
            entry.moving = 1;
            break;
        case WM_EXITSIZEMOVE:
            entry.moving = 0;
            entry.sizing = 0;
            break;
        case WM_GETMINMAXINFO:
            OnGetMinMaxInfo(entry, lParam);
            break;
        case WM_WINDOWPOSCHANGING:
            // The shadow follows the WINDOWPOS before the move takes effect.
            PlaceShadowForMove(window, *reinterpret_cast<const WINDOWPOS*>(lParam));
            break;
        case WM_WINDOWPOSCHANGED:
            OnWindowPosChanged(index, entry);
            break;
        case WM_SYSCOMMAND:
            OnSysCommand(entry, wParam);
            break;
        case WM_QUERYOPEN:
            OnQueryOpen(entry);
            break;
        case WM_ACTIVATE:
            OnActivate(entry, wParam);
            break;
        case WM_ACTIVATEAPP:
            OnActivateApp(entry, wParam);
            break;
        case WM_ENABLE:
            OnEnable(entry, wParam);
            break;
        case kQuitMessage:
            OnQuit();
            break;
        case WM_MEASUREITEM:
            OnFrameMeasureItem(window, wParam, lParam);
            break;
        case WM_INITMENUPOPUP:
            OnFrameInitMenuPopup(wParam);
            break;
        case WM_COMMAND:
            // Only commands with lParam 0 go to the menu handler. Control notifications carry the
            // control's handle in lParam.
            if (lParam == 0) {
                OnFrameMenuCommand(wParam);
            }
            break;
        case WM_NOTIFY:
            OnFrameNotify(lParam);
            break;
        case WM_MOUSEMOVE:
            OnFrameMouseMove(index, lParam);
            break;
        case WM_MOUSEHOVER:
            OnFrameMouseHover(index);
            break;
        case WM_MOUSELEAVE:
            OnFrameMouseLeave(index);
            break;
        case WM_TIMER:
            // The fade timer's id is the window handle itself, so other timers are ignored.
            if (wParam == reinterpret_cast<WPARAM>(window)) {
                OnCaptionFadeTimer(index);
            }
            break;
        case WM_LBUTTONDOWN:
            OnFrameLeftButtonDown(index, lParam);
            break;
        case WM_LBUTTONUP:
            OnFrameLeftButtonUp(index);
            break;
        case WM_LBUTTONDBLCLK:
            OnFrameDoubleClick(index, lParam);
            break;
        case WM_RBUTTONDOWN:
            OnFrameRightButtonDown(index, lParam);
            break;
        default:
            break;
    }
}

}  // namespace

LRESULT CALLBACK FrameWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = FrameIndexOf(window);
    SkinRegistryEntry* entry = FrameEntryAt(index, window);
    if (!entry) {
        return PassOn(window, message, wParam, lParam);
    }
    // Only these cases can return without the previous procedure. Owner-draw and list box colour
    // do so only when their handler yields a value.
    switch (message) {
        case WM_PAINT:
            return OnPaint(index, *entry, wParam, lParam);
        case WM_ERASEBKGND:
            return OnEraseBackground(*entry, reinterpret_cast<HDC>(wParam));
        case WM_CLOSE:
            return OnClose(index, window, wParam, lParam);
        case WM_NCDESTROY:
            return OnNcDestroy(window, wParam, lParam);
        case WM_DRAWITEM:
            if (const std::optional<LRESULT> drawn = OnFrameDrawItem(index, lParam)) {
                return *drawn;
            }
            break;
        case WM_CTLCOLORLISTBOX:
            if (const std::optional<LRESULT> brush = OnFrameListBoxColour(
                    reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
                return *brush;
            }
            break;
        default:
            Observe(index, *entry, message, wParam, lParam);
            break;
    }
    return PassOn(window, message, wParam, lParam);
}

}  // namespace vendaxo::skin
