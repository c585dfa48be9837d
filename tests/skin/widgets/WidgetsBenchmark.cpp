// Measures the navigation bar and the layered panel against plain windows doing the
// same work, and prints the ratios: the bar's full and cached paint against a window
// drawing the same pictures and captions straight with GDI+, the tab panel's full
// repaint against the same tab control unskinned, one hover-fade step and one
// animation tick as time and share of a 20 ms tick, and the memory-DC pool and live GDI
// objects before and after, which must end where they started.
#include <windows.h>
#include <commctrl.h>

#include <gdiplus.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "gdiplus/Wrappers.h"
#include "resources/pictures/TestAnimationDelays.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/widgets/LayeredPanel.h"
#include "skin/widgets/NavigationBar.h"
#include "tests/skin/core/PictureSupport.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace {

using namespace vendaxo::skin;
using vendaxo::test::LiveGdiObjectCount;

// kSteps / 8 = 125 fade cycles of 8 ticks each make 1000 fade steps, the same count as the
// animation ticks.
constexpr int kPaints = 300;
constexpr int kSteps = 1000;
// The tick length that the fade step and the animation tick are reported as a share of.
constexpr double kTickMs = 20;
// The same five captions are used by the skinned bar and the plain window, so both draw the same
// text.
const char* const kCaptions[] = {"欢迎页", "发优惠券", "软件设置", "软件更新", "退出系统"};

// Milliseconds per run of `work`, over `runs` runs after one warm-up run.
double MsPerRun(int runs, const std::function<void()>& work) {
    work();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        work();
    }
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / runs;
}

// A copy of the test helper, so the benchmark does not depend on the test support header.
void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// The baseline: a window that draws the five pictures and captions with GDI+ itself.
struct PlainBar {
    std::vector<vendaxo::gdiplus::BitmapWrapper> pictures;
};
// The window procedure has no other way to reach the pictures; while this is null it paints
// nothing itself and leaves painting to DefWindowProcA.
PlainBar* plainBar = nullptr;

LRESULT CALLBACK PlainBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT || !plainBar) {
        return DefWindowProcA(window, message, wParam, lParam);
    }
    PAINTSTRUCT paint{};
    const HDC dc = BeginPaint(window, &paint);
    {
        vendaxo::gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(dc);
        vendaxo::gdiplus::FontWrapper font;
        font.CreateFontFromFamilyName(kDefaultFontName, 12);
        vendaxo::gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(RgbToArgb(0xFFFFFF));
        vendaxo::gdiplus::StringFormatWrapper format;
        format.CreateStringFormat();
        format.SetStringFormatAlign(1);
        for (int i = 0; i < 5; ++i) {
            // Slots are 90 pixels apart, and a 64-pixel picture starts at x + 10.5, which centres
            // it in the 85-pixel item: (85 - 64) / 2 = 10.5.
            const float x = static_cast<float>(i * 90);
            graphics.DrawImageRect(plainBar->pictures[static_cast<size_t>(i)], x + 10.5f, 2, 64,
                                   64);
            graphics.DrawString(kCaptions[i], font, brush, MakeRectF(x, 71, 85, 14), format);
        }
    }
    EndPaint(window, &paint);
    return 0;
}

// Placed below the canvas at the same 460 x 85 size, so both paint the same area.
HWND CreatePlainBarWindow(HWND parent) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = &PlainBarProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "WidgetsBenchmarkPlainBar";
    RegisterClassA(&windowClass);
    return CreateWindowExA(0, windowClass.lpszClassName, "", WS_CHILD | WS_VISIBLE, 0, 300, 460, 85,
                           parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Builds the same tab control every time: four tabs and a Static page child, so the skinned and
// unskinned copies differ only in the panel.
HWND CreateTabControl(HWND parent, int y) {
    HWND tab = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, y,
                               600, 200, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    for (int i = 0; i < 4; ++i) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        // pszText takes a non-const pointer, so the text is copied into a writable array.
        char text[] = "page";
        item.pszText = text;
        SendMessageA(tab, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
    CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 30, 580, 160, tab, nullptr,
                    GetModuleHandleA(nullptr), nullptr);
    return tab;
}

}  // namespace

int main() {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ starts before any window or picture is made and is shut down at the very end.
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    vendaxo::skin::test::SkinGlobalsScope globals;
    childSkinningEnabled = 1;

    HWND top = vendaxo::skin::test::CreatePopup(0, 0, 800, 900);
    const int index = vendaxo::skin::test::RegisterPlainWindow(top);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    // Both DCs cover the whole 800 x 900 top window, which every control below is placed inside.
    entry.frameDc = CreateMemoryDcForRect({0, 0, 800, 900});
    entry.backgroundCacheDc = CreateMemoryDcForRect({0, 0, 800, 900});
    HWND canvas = vendaxo::skin::test::CreateChild(top, 0, 0, 460, 85);
    HWND plainWindow = CreatePlainBarWindow(top);
    HWND skinnedTab = CreateTabControl(top, 400);
    HWND plainTab = CreateTabControl(top, 650);
    // All windows are checked together after creation, so one failed window ends the run before
    // anything draws.
    if (!top || !canvas || !plainWindow || !skinnedTab || !plainTab) {
        std::printf("no windows: run under an X server\n");
        return 1;
    }

    // Red comes from x * 4 and green from y * 4, which stay at or below 252 for x and y under 64,
    // so neither spills into the next channel; blue and alpha are fixed.
    const auto picture = vendaxo::skin::test::DrawPng(
        64, 64, [](int x, int y) { return 0xFF000000u | (x * 4) << 16 | (y * 4) << 8 | 0xC0; });
    PlainBar plain;
    plain.pictures.resize(5);
    for (auto& bitmap : plain.pictures) {
        bitmap.CreateBitmapFromBytes(picture);
    }
    // Set only once the pictures are loaded, so the first paint of the plain window can already
    // draw them.
    plainBar = &plain;

    NavigationBar bar;
    bar.Attach(canvas, 85, 85, 0xFFFFFF, 0, 255, 1);
    for (int i = 0; i < 5; ++i) {
        bar.AddItem(picture, kCaptions[i], 0, {}, 0, 0, i == 0 ? 1 : 0);
    }
    LayeredPanel tabPanel;
    tabPanel.Attach(skinnedTab, kRoundedPanel);
    LayeredPanel animated;
    HWND animationWindow = vendaxo::skin::test::CreateChild(top, 500, 0, 200, 100);
    animated.Attach(animationWindow, kRectanglePanel);
    animated.AddAnimatedLayer(
        vendaxo::base::BytesOfConstant(vendaxo::pictures::testAnimationDelaysGif,
                                       vendaxo::pictures::testAnimationDelaysGifSize),
        10, 10, 64, 64);
    for (HWND window : {canvas, plainWindow, skinnedTab, plainTab, animationWindow}) {
        PaintNow(window);
    }

    // A fade runs 8 ticks after the mouse moves onto another item; each tick draws the
    // item fading in and the one fading out.
    const auto tick = [&] { SendMessageA(canvas, WM_TIMER, reinterpret_cast<WPARAM>(canvas), 0); };
    // Moves to the next item in the order 1, 2, 3, 4, 5, 1, and so on, always onto a different
    // item, so each cycle starts a fade.
    int item = 1;
    const auto fadeCycle = [&] {
        item = item % 5 + 1;
        SendMessageA(canvas, WM_MOUSEMOVE, 0, MAKELPARAM((item - 1) * 90 + 40, 40));
        for (int step = 0; step < 8; ++step) {
            tick();
        }
    };
    const auto fullBarPaint = [&] {
        bar.Redraw();
        PaintNow(canvas);
    };
    const auto fullTabPaint = [&] {
        tabPanel.Redraw();
        PaintNow(skinnedTab);
    };
    const auto animationTick = [&] { SendMessageA(animationWindow, WM_TIMER, 1 << 16, 0); };
    // Puts the hover on item 1 before the warm-up fades begin.
    SendMessageA(canvas, WM_MOUSEMOVE, 0, MAKELPARAM(40, 40));
    SendMessageA(canvas, WM_MOUSEHOVER, 0, 0);
    // Every path once, so that what the controls keep between paints is made before the
    // counts are read.
    for (int i = 0; i < 5; ++i) {
        // Five cycles visit every item once.
        fadeCycle();
    }
    fullBarPaint();
    // A second paint without Redraw goes through the cached path once before timing starts.
    PaintNow(canvas);
    fullTabPaint();
    animationTick();

    // The counts are read after every path has run once, and again after all the timing.
    const size_t poolBefore = memoryDcPool.size();
    const int objectsBefore = LiveGdiObjectCount();

    const double plainPaint = MsPerRun(kPaints, [&] { PaintNow(plainWindow); });
    const double barFull = MsPerRun(kPaints, fullBarPaint);
    const double barCached = MsPerRun(kPaints, [&] { PaintNow(canvas); });
    const double tabPlain = MsPerRun(kPaints, [&] { PaintNow(plainTab); });
    const double tabFull = MsPerRun(kPaints, fullTabPaint);
    // Each cycle is a mouse move plus 8 ticks, so dividing the time per cycle by 8 gives a
    // per-step figure that includes a share of the move.
    const double fadeStep = MsPerRun(kSteps / 8, fadeCycle) / 8;
    const double tickMs = MsPerRun(kSteps, animationTick);

    const size_t poolAfter = memoryDcPool.size();
    const int objectsAfter = LiveGdiObjectCount();

    std::printf("navigation bar, 5 items of 85 x 85 (%d paints each):\n", kPaints);
    std::printf("  plain window drawing with GDI+:  %8.3f ms per paint\n", plainPaint);
    std::printf("  full paint:                      %8.3f ms  (%.2f x plain)\n", barFull,
                barFull / plainPaint);
    std::printf("  cached paint:                    %8.3f ms  (%.2f x plain, goal 2)\n", barCached,
                barCached / plainPaint);
    std::printf("tab control 600 x 200 with a page:\n");
    std::printf("  unskinned paint:                 %8.3f ms\n", tabPlain);
    std::printf("  layered panel full repaint:      %8.3f ms  (%.2f x unskinned)\n", tabFull,
                tabFull / tabPlain);
    std::printf(
        "hover fade step (two items drawn): %8.3f ms  (%.1f%% of a %.0f ms tick, goal "
        "2 ms)\n",
        fadeStep, 100 * fadeStep / kTickMs, kTickMs);
    std::printf("animation tick (64 x 64 frame):    %8.3f ms  (%.1f%% of a %.0f ms tick)\n", tickMs,
                100 * tickMs / kTickMs, kTickMs);
    std::printf("memory-DC pool before %zu, after %zu\n", poolBefore, poolAfter);
    std::printf("live GDI objects before %d, after %d\n", objectsBefore, objectsAfter);
    // The exit code reports only whether the pool and object counts ended where they started; the
    // timings do not affect it.
    const bool balanced = poolAfter == poolBefore && objectsAfter == objectsBefore;

    // Controls are closed before their windows are destroyed, and plainBar is cleared before GDI+
    // shuts down.
    animated.Close();
    tabPanel.Close();
    bar.Close();
    DestroyWindow(top);
    plainBar = nullptr;
    Gdiplus::GdiplusShutdown(token);
    return balanced ? 0 : 1;
}
