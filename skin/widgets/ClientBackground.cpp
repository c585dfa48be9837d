/*
 * Converts between client and window coordinates for the background core. Each function shifts a
 * client rectangle by where the client area sits inside the window, as GetClientAreaInWindow
 * reports it, before the core sees it.
 */
#include "skin/widgets/ClientBackground.h"

#include "skin/core/BackgroundComposition.h"
#include "skin/core/WindowRects.h"

namespace vendaxo::skin {
namespace {

POINT ClientOffset(HWND window) {
    const RECT area = GetClientAreaInWindow(window);
    return {area.left, area.top};
}

}  // namespace

PooledMemoryDc ComposeClientBackground(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const POINT offset = ClientOffset(window);
    RECT inWindow = client;
    // With a 3-pixel border, the client rectangle {0,0,100,50} becomes {3,3,103,53} in window
    // coordinates.
    OffsetRect(&inWindow, offset.x, offset.y);
    if (PooledMemoryDc composed = ComposeControlBackground(window, inWindow)) {
        return composed;
    }
    return CreateMemoryDcForRect(client);
}

void PaintClientBackgroundBehind(HWND window, HDC target, const RECT& clientRect) {
    const POINT offset = ClientOffset(window);
    // With no offset the two coordinate systems agree, so the viewport is left alone.
    if (offset.x == 0 && offset.y == 0) {
        PaintBackgroundBehind(window, target, clientRect);
        return;
    }
    RECT inWindow = clientRect;
    OffsetRect(&inWindow, offset.x, offset.y);
    // The core paints at the rectangle it is given: the target is shifted so that this
    // lands on the client rectangle.
    POINT previous{};
    // With offset (3,3) the core paints at (3,3), which the shifted origin puts at (0,0). The old
    // origin is kept so that the caller's DC comes back unchanged.
    OffsetViewportOrgEx(target, -offset.x, -offset.y, &previous);
    PaintBackgroundBehind(window, target, inWindow);
    SetViewportOrgEx(target, previous.x, previous.y, nullptr);
}

}  // namespace vendaxo::skin
