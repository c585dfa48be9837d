#pragma once

// What the frame skin's tests share: a WS_POPUP window whose own procedure records what
// the skin passes on to it, the skin's start-up state per test, and small picture helpers.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Text.h"
#include "skin/core/SkinRecords.h"
#include "tests/skin/core/PictureSupport.h"

namespace vendaxo::skin::test {

struct RecordedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A borderless popup (client area = window area), shown without activation. Its own
// procedure records every message that reaches it and swallows SC_SIZE commands and
// WM_NCLBUTTONDOWN, so that no system loop runs.
class FrameWindow {
public:
    FrameWindow(int x, int y, int width, int height, DWORD extraStyle = 0, bool visible = true,
                const char* title = "frame");
    ~FrameWindow();
    FrameWindow(const FrameWindow&) = delete;
    FrameWindow& operator=(const FrameWindow&) = delete;

    HWND hwnd() const { return window_; }
    const std::vector<RecordedMessage>& messages() const { return messages_; }
    int Count(UINT message) const;
    // The recorded messages of one kind, in order.
    std::vector<RecordedMessage> Of(UINT message) const;
    void ClearMessages() { messages_.clear(); }
    // Runs for every message after it is recorded; true swallows it with `result`.
    void SetInterceptor(std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> interceptor) {
        interceptor_ = std::move(interceptor);
    }
    static WNDPROC OwnProcedure();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::vector<RecordedMessage> messages_;
    std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)> interceptor_;
};

// Fresh skin globals and the skin's start-up state for every test; GDI+ and the skin's
// window classes once per program.
class FrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;
};

// A PNG of one colour (0xAARRGGBB); DrawPng and PngPixel come with the core's tests.
base::Bytes SolidPng(int width, int height, std::uint32_t argb);
// Whether two colours differ by at most `tolerance` in every channel.
bool Near(COLORREF a, COLORREF b, int tolerance);
::testing::AssertionResult ColourNear(COLORREF actual, COLORREF expected, int tolerance);

COLORREF PixelOf(HDC dc, int x, int y);
std::size_t PoolSize();
// Whether a DC is one of the pool's.
bool InPool(HDC dc);

// The rectangle of a tooltip tool, in its owner's client coordinates.
RECT ToolRect(HWND tooltip, HWND owner, UINT id);

// Sends the window the WM_WINDOWPOSCHANGING of a move that keeps the size, a resize that
// keeps the place and a change of both, and checks after each that its visible shadow
// already stands around the new rectangle, `depth` pixels out.
void ExpectShadowFollowsChanges(HWND window, HWND shadow, int depth);

}  // namespace vendaxo::skin::test
