// Proves the test environment itself: the Chinese code page, GDI+ with the CJK
// font replacement, and windows that take clicks and timers while pumped.
#include <windows.h>

#include <gdiplus.h>
#include <gtest/gtest.h>

#include "tests/support/GdiplusSession.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::test {
namespace {

// GetACP reports the active ANSI code page, which the narrow "A" calls such as CreateWindowExA
// below use for their text.
TEST(Harness, AnsiCodePageIsChinese) {
    EXPECT_EQ(GetACP(), 936u);
    // The compiler turns UTF-8 literals into GBK.
    EXPECT_STREQ("会员", "\xBB\xE1\xD4\xB1");
}

using HarnessGdiplus = GdiplusTest;

// With a null collection the name is looked up among the installed fonts, so Ok means the family
// is registered; the handle is freed at once because only the lookup counts.
TEST_F(HarnessGdiplus, SongTiFamilyIsFound) {
    Gdiplus::GpFontFamily* family = nullptr;
    ASSERT_EQ(Gdiplus::DllExports::GdipCreateFontFamilyFromName(L"宋体", nullptr, &family),
              Gdiplus::Ok);
    Gdiplus::DllExports::GdipDeleteFontFamily(family);
}

TEST_F(HarnessGdiplus, FillIsReadBackFromBitmapAndDc) {
    MemoryCanvas canvas(8, 8);
    Gdiplus::GpGraphics* graphics = nullptr;
    ASSERT_EQ(Gdiplus::DllExports::GdipCreateFromHDC(canvas.dc(), &graphics), Gdiplus::Ok);
    // Opaque ARGB; the value read back through the DC is compared as its RGB part alone.
    Gdiplus::DllExports::GdipGraphicsClear(graphics, 0xFF102030);
    Gdiplus::DllExports::GdipDeleteGraphics(graphics);
    EXPECT_EQ(PixelAt(canvas.dc(), 3, 3), RGB(0x10, 0x20, 0x30));

    Gdiplus::GpBitmap* bitmap = nullptr;
    // Stride 0 and a null buffer let GDI+ allocate the pixels; the format is not premultiplied, so
    // a half-transparent value reads back bit for bit.
    ASSERT_EQ(Gdiplus::DllExports::GdipCreateBitmapFromScan0(4, 4, 0, PixelFormat32bppARGB, nullptr,
                                                             &bitmap),
              Gdiplus::Ok);
    Gdiplus::DllExports::GdipBitmapSetPixel(bitmap, 1, 2, 0x80FF0000);
    EXPECT_EQ(BitmapPixel(bitmap, 1, 2), 0x80FF0000u);
    Gdiplus::DllExports::GdipDisposeImage(bitmap);
}

TEST(Harness, ButtonClickReachesParent) {
    int clicks = 0;
    TestWindow window(
        true, 300, 200, [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
            // A child's HMENU of 42 becomes its control id, seen in the low word of wParam, with
            // the notification code in the high word.
            if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == 42) {
                ++clicks;
                result = 0;
                return true;
            }
            return false;
        });
    ASSERT_NE(window.hwnd(), nullptr);
    HWND button = CreateWindowExA(0, "Button", "按钮", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10,
                                  10, 80, 24, window.hwnd(), reinterpret_cast<HMENU>(42),
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    SendMessageA(button, BM_CLICK, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return clicks == 1; }, 3000));
}

TEST(Harness, TimerArrivesWhilePumping) {
    int ticks = 0;
    TestWindow window(false, 100, 100, [&](HWND, UINT message, WPARAM, LPARAM, LRESULT& result) {
        if (message == WM_TIMER) {
            ++ticks;
            result = 0;
            return true;
        }
        return false;
    });
    // WM_TIMER is only delivered when the queue is read, so three 20 ms ticks within 3000 ms show
    // that the pump dispatches it.
    ASSERT_NE(SetTimer(window.hwnd(), 7, 20, nullptr), 0u);
    EXPECT_TRUE(PumpUntil([&] { return ticks >= 3; }, 3000));
    KillTimer(window.hwnd(), 7);
}

}  // namespace
}  // namespace vendaxo::test
