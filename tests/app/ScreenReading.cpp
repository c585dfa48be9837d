/*
 * Reads what the screen shows over the main window and drives the real mouse through SendInput.
 * Pixel reads come from the screen DC, so they show whatever lies on top of the window. They are
 * only meaningful after WaitUntilPainted has drained queued paints, posts and timers and flushed
 * GDI. Clicks go from a client point to screen pixels, then to SendInput's absolute scale.
 */
#include "tests/app/ScreenReading.h"

#include <cstdlib>

#include "base/GdiObjects.h"
#include "forms/Testing.h"

namespace vendaxo::app::test {
namespace {

// Absolute SendInput coordinates run from 0 to 65535 across the primary screen.
LONG AbsoluteCoordinate(int pixel, int screenSize) {
    // Dividing by size minus one puts the last pixel on 65535, and adding half the size rounds.
    // For a 1920-wide screen, pixel 960 gives (62913600 + 960) / 1919 = 32785, and pixel 1919
    // gives 65535.
    return static_cast<LONG>((pixel * 65535 + screenSize / 2) / (screenSize - 1));
}

void SendMouse(int screenX, int screenY, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = AbsoluteCoordinate(screenX, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = AbsoluteCoordinate(screenY, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | flags;
    SendInput(1, &input, sizeof(input));
}

}  // namespace

void WaitUntilPainted() {
    int quietRounds = 0;
    forms::testing::RunLoopUntil(
        [&] {
            // The high word of GetQueueStatus is what is in the queue now. Any pending item resets
            // the count and yields with Sleep(0). Five quiet rounds about 20 ms apart let late
            // timers fire, and 5000 is the limit passed to RunLoopUntil.
            quietRounds = (GetQueueStatus(QS_PAINT | QS_POSTMESSAGE | QS_TIMER) & 0xFFFF0000) == 0
                              ? quietRounds + 1
                              : 0;
            Sleep(quietRounds == 0 ? 0 : 20);
            return quietRounds >= 5;
        },
        5000);
    // Flushes this thread's batched GDI drawing, so a later screen read sees it.
    GdiFlush();
}

COLORREF ScreenPixel(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    const base::WindowDc screen = base::WindowDc::OfScreen();
    return GetPixel(screen.get(), point.x, point.y);
}

// One BitBlt takes the whole area at a single moment, unlike repeated ScreenPixel calls.
ScreenArea::ScreenArea(HWND window, const RECT& clientRect)
    : canvas_(clientRect.right - clientRect.left, clientRect.bottom - clientRect.top) {
    POINT origin{clientRect.left, clientRect.top};
    ClientToScreen(window, &origin);
    const base::WindowDc screen = base::WindowDc::OfScreen();
    BitBlt(canvas_.dc(), 0, 0, canvas_.width(), canvas_.height(), screen.get(), origin.x, origin.y,
           SRCCOPY);
}

COLORREF ScreenArea::Pixel(int x, int y) const {
    return vendaxo::test::PixelAt(canvas_.dc(), x, y);
}

RECT PlaceInClient(HWND child, HWND window) {
    RECT place{};
    GetWindowRect(child, &place);
    // A null source means the rectangle is read as screen coordinates, and its two corners are
    // mapped as two points.
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
    return place;
}

bool ColoursNear(COLORREF a, COLORREF b, int tolerance) {
    // Shifts 0, 8 and 16 cover red, green and blue, and the top byte is ignored. With tolerance 2,
    // 0x102030 and 0x122030 differ only by 2 in blue and count as near.
    for (int shift = 0; shift < 24; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) -
                     static_cast<int>((b >> shift) & 0xFF)) > tolerance) {
            return false;
        }
    }
    return true;
}

int ChannelSum(COLORREF colour) {
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour);
}

void ClickAt(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    // Moving first and waiting lets hover repaints settle before the press and release go in as
    // separate inputs.
    SendMouse(point.x, point.y, 0);
    WaitUntilPainted();
    SendMouse(point.x, point.y, MOUSEEVENTF_LEFTDOWN);
    SendMouse(point.x, point.y, MOUSEEVENTF_LEFTUP);
}

void MoveMouseAway() {
    // Five pixels in from the bottom-left corner of the primary screen.
    SendMouse(5, GetSystemMetrics(SM_CYSCREEN) - 5, 0);
    WaitUntilPainted();
}

}  // namespace vendaxo::app::test
