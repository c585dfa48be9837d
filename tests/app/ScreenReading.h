#pragma once
// What a person sees of the main window on the screen, and clicks where a
// person would click.
#include <windows.h>

#include "tests/support/Pixels.h"

namespace vendaxo::app::test {

// Dispatches messages until the thread has no paint pending (at least a few
// rounds, so timers and posted repaints run too).
void WaitUntilPainted();

// The screen's pixel under a client point of `window`, as 0x00BBGGRR.
COLORREF ScreenPixel(HWND window, int x, int y);

// Whether every channel of two colours differs by at most `tolerance`.
bool ColoursNear(COLORREF a, COLORREF b, int tolerance);

// A copy of what the screen shows over a client rectangle of a window, taken at once
// and read pixel by pixel.
class ScreenArea {
public:
    ScreenArea(HWND window, const RECT& clientRect);

    int width() const { return canvas_.width(); }
    int height() const { return canvas_.height(); }
    // As 0x00BBGGRR.
    COLORREF Pixel(int x, int y) const;

private:
    vendaxo::test::MemoryCanvas canvas_;
};

// Where a child window lies in the client area of `window`.
RECT PlaceInClient(HWND child, HWND window);

int ChannelSum(COLORREF colour);

// Moves the mouse to a client point of `window` and presses and releases the
// left button there, through the system's input queue.
void ClickAt(HWND window, int x, int y);

// Moves the mouse away from the main window.
void MoveMouseAway();

}  // namespace vendaxo::app::test
