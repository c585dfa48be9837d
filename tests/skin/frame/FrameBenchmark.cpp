// Paints of a skinned 800 x 600 window with 40 children: cached-blit paints against the
// paints of the same window unskinned, full renders, and caption fade ticks against a
// plain copy of the button. Prints the figures and the pool size and live GDI object
// count before and after, which must be equal.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>

#include "gdiplus/Wrappers.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/core/ChildClipping.h"
#include "skin/frame/CaptionButtonMouse.h"
#include "skin/frame/ChildSkins.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/SkinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace {

using namespace vendaxo::skin;
using vendaxo::skin::test::FrameWindow;

constexpr int kPaints = 1000;
constexpr int kRenders = 200;
constexpr int kTicks = 1000;
constexpr double kCachedPaintGoal = 2.0;
constexpr double kRenderGoalUs = 12000;

// Microseconds per run of `work`.
double Measure(int runs, const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        work();
    }
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / runs;
}

// Erase and paint of the window alone, its children left out.
void PaintWindow(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

void AddChildren(HWND parent) {
    const char* const kinds[] = {"Button", "Edit", "Static", "ListBox"};
    for (int i = 0; i < 40; ++i) {
        const int column = i % 8;
        const int row = i / 8;
        const DWORD style = WS_CHILD | WS_VISIBLE | (i % 4 == 0 ? BS_PUSHBUTTON : 0);
        CreateWindowExA(0, kinds[i % 4], "child", style, 20 + column * 95, 100 + row * 90, 85, 60,
                        parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    }
}

void PumpPending() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&message);
    }
}

}  // namespace

int main() {
    CreateSkinGlobals();
    StartSkinModule();
    firstSizePending = 0;
    themeBaseColour = 0xB57933;

    FrameWindow window(0, 0, 800, 600, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, true, "benchmark");
    if (!window.hwnd()) {
        std::printf("no window: run under an X server\n");
        return 1;
    }
    AddChildren(window.hwnd());
    PumpPending();
    const double plainPaint = Measure(kPaints, [&] { PaintWindow(window.hwnd()); });

    SkinWindowOptions options;
    options.captionHeight = 80;
    options.hasMenuButton = true;
    options.statusBarHeight = 25;
    StatusPanel panel;
    panel.width = -1;
    panel.text = "状态";
    options.statusPanels = std::vector<StatusPanel>{panel, panel};
    SkinWindow(window.hwnd(), options);
    const int index = FrameIndexOf(window.hwnd());
    PaintWindow(window.hwnd());
    PumpPending();
    PaintWindow(window.hwnd());
    PumpPending();

    // Bitmaps the pool keeps for reuse come and go with the sizes asked for; they are
    // dropped before each count so that only what the paints keep is counted.
    spareBitmaps.clear();
    const std::size_t poolBefore = memoryDcPool.size();
    const int objectsBefore = vendaxo::test::LiveGdiObjectCount();

    const double cachedPaint = Measure(kPaints, [&] { PaintWindow(window.hwnd()); });
    // What the cached paint spends its time on: the window DC with the children kept out,
    // the repaint of the transparent children, and the copy itself.
    const double clipping =
        Measure(kPaints, [&] { const auto dc = ClientDcWithoutChildren(window.hwnd()); });
    const double transparent = Measure(kPaints, [&] { RepaintTransparentChildren(window.hwnd()); });
    const double copy = Measure(kPaints, [&] {
        const vendaxo::base::WindowDc dc = vendaxo::base::WindowDc::OfClient(window.hwnd());
        BitBlt(dc.get(), 0, 0, 800, 600, SkinEntryAt(index)->frameDc.get(), 0, 0, SRCCOPY);
    });
    const double render = Measure(kRenders, [&] { RenderFrame(index, nullptr, true); });
    const double renderOnly = Measure(kRenders, [&] { RenderFrame(index, nullptr, false); });
    PumpPending();

    SkinRegistryEntry& entry = *SkinEntryAt(index);
    const CaptionButton& button = *entry.captionButtons.At(2);
    const int x = static_cast<int>(button.rect.x) - 1;
    const double tick = Measure(kTicks, [&] {
        entry.mouseInside = 1;
        entry.captionFadeTimerOn = 1;
        entry.captionFadeIn = {2, 3};
        OnCaptionFadeTimer(index);
    });
    const double blit = Measure(kTicks, [&] {
        const vendaxo::base::WindowDc dc = vendaxo::base::WindowDc::OfClient(window.hwnd());
        BitBlt(dc.get(), x, 1, button.width, button.height, entry.frameDc.get(), x, 1, SRCCOPY);
    });
    entry.captionFadeIn = {};
    StopCaptionFadeTimer(window.hwnd());
    PumpPending();

    spareBitmaps.clear();
    const std::size_t poolAfter = memoryDcPool.size();
    const int objectsAfter = vendaxo::test::LiveGdiObjectCount();
    const auto verdict = [](bool met) { return met ? "met" : "NOT met"; };
    const double cachedRatio = cachedPaint / plainPaint;
    std::printf("paint, unskinned:        %8.1f us\n", plainPaint);
    std::printf(
        "paint, cached blit:      %8.1f us  (%.2f x the unskinned paint; goal at most %.1f: %s)\n",
        cachedPaint, cachedRatio, kCachedPaintGoal, verdict(cachedRatio <= kCachedPaintGoal));
    std::printf(
        "  of which: window DC without the children %.1f us, transparent children %.1f us, "
        "copy %.1f us\n",
        clipping, transparent, copy);
    std::printf("full render, presented:  %8.1f us  (goal under %.0f: %s)\n", render, kRenderGoalUs,
                verdict(render < kRenderGoalUs));
    std::printf("full render, kept:       %8.1f us\n", renderOnly);
    std::printf("caption fade tick:       %8.1f us  (%.1f x a plain copy of the button, %.1f us)\n",
                tick, tick / blit, blit);
    std::printf("memoryDcPool: %zu before, %zu after\n", poolBefore, poolAfter);
    std::printf("live GDI objects: %d before, %d after\n", objectsBefore, objectsAfter);
    DestroyWindow(window.hwnd());
    DestroySkinGlobals();
    return poolBefore == poolAfter && objectsBefore == objectsAfter ? 0 : 1;
}
