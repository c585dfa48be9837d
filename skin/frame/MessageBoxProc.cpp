/*
 * Routes the messages of a skinned message box, and passes every message of a box without a
 * registry entry straight to its previous procedure. WM_SIZE, WM_PAINT, WM_SHOWWINDOW and
 * WM_SETFOCUS keep the rounded region, frame picture, shadow and close animation in step with the
 * box. Non-client messages are answered here, so the default frame and caption never draw.
 * fadeInThread and fadeInStarted are shared by all boxes: the first paint starts one fade-in
 * thread, and WM_NCDESTROY clears both for the next box.
 */
#include "skin/frame/MessageBoxProc.h"

#include "skin/frame/ChildSkins.h"
#include "skin/frame/CloseAnimations.h"
#include "skin/frame/DropShadow.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/MessageBoxPainting.h"
#include "skin/frame/SkinnedMessageBox.h"
#include "skin/frame/UnskinWindow.h"

#include "skin/core/LayeredWindows.h"
#include "skin/core/Subclass.h"

#include "gdiplus/Wrappers.h"

namespace vendaxo::skin {

base::UniqueKernelHandle fadeInThread;
int fadeInStarted = 0;

namespace {

constexpr int kRegionCorner = 5;
// Step n waits 50 - 5n ms and then sets alpha 24n. Step 1 waits 45 ms at alpha 24, and step 10
// waits 0 ms at alpha 240, so the whole fade sleeps 225 ms.
constexpr int kFadeSteps = 10;
constexpr BYTE kAlphaPerStep = 24;
constexpr DWORD kFadeDelayBaseMs = 50;
constexpr DWORD kFadeDelayStepMs = 5;

LRESULT PassOn(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    return CallPreviousProcedure(box, message, wParam, lParam);
}

void OnSize(int index, HWND box) {
    const RECT place = WindowRectOf(box);
    // The region is rebuilt on each WM_SIZE from the window's width and height plus one, since a
    // window region keeps its shape when the window is resized.
    base::UniqueRegion region(CreateRoundRectRgn(0, 0, place.right - place.left + 1,
                                                 place.bottom - place.top + 1, kRegionCorner,
                                                 kRegionCorner));
    // Once SetWindowRgn succeeds the system owns the region, so the handle is released from
    // UniqueRegion rather than deleted; TRUE redraws the box.
    SetWindowRgn(box, region.release(), TRUE);
    LayoutMessageBoxCaption(index);
}

void OnSetFocus(HWND box, const SkinRegistryEntry& entry) {
    if (entry.shadowWindow) {
        ShowWindow(entry.shadowWindow, SW_HIDE);
    }
    CloseAnimationShrink(box);
}

LRESULT OnPaint(HWND box, WPARAM wParam, LPARAM lParam) {
    {
        // The paint DC lives only for this block, so the update region is validated before
        // DefWindowProcA runs and the default paint finds nothing to draw.
        const base::PaintDc paint(box);
        PaintMessageBoxFrame(box);
    }
    if (!fadeInStarted) {
        fadeInStarted = 1;
        fadeInThread.reset(CreateThread(nullptr, 0, &FadeInThreadStub, box, 0, nullptr));
    }
    return DefWindowProcA(box, WM_PAINT, wParam, lParam);
}

void OnShowWindow(HWND box, const SkinRegistryEntry& entry) {
    if (entry.shadowWindow && !entry.maximized) {
        ShowWindow(entry.shadowWindow, SW_SHOWNA);
        PlaceShadow(box);
    }
}

LRESULT OnNcDestroy(HWND box, WPARAM wParam, LPARAM lParam) {
    // The box's frame picture is its own: the un-skinning would not free it.
    FreeMessageBoxFrame(box);
    // Closing the thread handle and clearing the flag lets the next skinned box start its own
    // fade-in at its first paint.
    fadeInThread.reset();
    fadeInStarted = 0;
    return UnskinAndPassOn(box, wParam, lParam);
}

void RepaintCloseButton(int index, bool hot) {
    gdiplus::GraphicsWrapper graphics;
    PaintMessageBoxCloseButton(index, 1, graphics, false, hot);
}

// closeButtonHot holds the last drawn state, so the button is repainted only when the cursor
// crosses into or out of HTCLOSE, not on every move.
LRESULT OnNcMouseMove(int index, SkinRegistryEntry& entry, WPARAM hit, LPARAM lParam) {
    if (hit == HTCLOSE) {
        if (!entry.closeButtonHot) {
            RepaintCloseButton(index, true);
            entry.closeButtonHot = 1;
        }
        return 0;
    }
    if (entry.closeButtonHot) {
        RepaintCloseButton(index, false);
        entry.closeButtonHot = 0;
    }
    return PassOn(entry.window, WM_NCMOUSEMOVE, hit, lParam);
}

}  // namespace

LRESULT CALLBACK MessageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = FrameIndexOf(box);
    SkinRegistryEntry* entry = FrameEntryAt(index, box);
    if (!entry) {
        return PassOn(box, message, wParam, lParam);
    }
    switch (message) {
        case WM_SIZE:
            OnSize(index, box);
            break;
        case WM_ACTIVATE:
            messageBoxHook.reset();
            break;
        case WM_SETFOCUS:
            OnSetFocus(box, *entry);
            break;
        case WM_PAINT:
            return OnPaint(box, wParam, lParam);
        case WM_SHOWWINDOW:
            OnShowWindow(box, *entry);
            break;
        case WM_DRAWITEM: {
            const DRAWITEMSTRUCT item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            DispatchOwnerDraw(index, item);
            break;
        }
        case WM_WINDOWPOSCHANGING:
            PlaceShadowForMove(box, *reinterpret_cast<const WINDOWPOS*>(lParam));
            break;
        case WM_NCDESTROY:
            return OnNcDestroy(box, wParam, lParam);
        case WM_NCHITTEST:
            return MessageBoxHitTest(box, lParam);
        // Returning 0 for WM_NCPAINT and TRUE for WM_NCACTIVATE keeps the default frame and
        // caption from drawing over the skin, and TRUE lets the activation change go ahead.
        case WM_NCPAINT:
            return 0;
        case WM_NCACTIVATE:
            return TRUE;
        case WM_NCMOUSEMOVE:
            return OnNcMouseMove(index, *entry, wParam, lParam);
        // A press on the close button is swallowed and the close is sent on the release, so the
        // default non-client handling never tracks that button.
        case WM_NCLBUTTONDOWN:
            if (wParam == HTCLOSE) {
                return 0;
            }
            break;
        case WM_NCLBUTTONUP:
            if (wParam == HTCLOSE) {
                SendMessageA(box, WM_CLOSE, 0, 0);
                return 0;
            }
            break;
        case WM_CHANGEUISTATE:
            if (LOWORD(wParam) == UIS_INITIALIZE) {
                return 0;
            }
            break;
        default:
            break;
    }
    return PassOn(box, message, wParam, lParam);
}

void FadeInMessageBox(HWND box) {
    for (int step = 1; step <= kFadeSteps; ++step) {
        Sleep(kFadeDelayBaseMs - kFadeDelayStepMs * step);
        SetLayeredWindowAttributes(box, kMagentaKey, static_cast<BYTE>(kAlphaPerStep * step),
                                   LWA_COLORKEY | LWA_ALPHA);
    }
}

DWORD WINAPI FadeInThreadStub(LPVOID box) {
    FadeInMessageBox(static_cast<HWND>(box));
    return 0;
}

}  // namespace vendaxo::skin
