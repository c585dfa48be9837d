// Composes the background of a 120 x 30 control many times and prints where the time
// goes (the pool DC, the owner lookup, the copy from the frame picture, a container's
// face) and what the pool's kept bitmaps and the GDI fill avoid, the whole composition
// and its ratio to the bare pool DC, measured in this run, and the live GDI objects and
// the pool size before and after, which must match.
#include <windows.h>

#include <gdiplus.h>

#include <chrono>
#include <cstdio>

#include "gdiplus/Wrappers.h"
#include "base/GdiObjects.h"
#include "skin/core/AlphaFill.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/WindowProps.h"
#include "skin/core/WindowRects.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace {

using namespace vendaxo::skin;

// Each step runs 5000 times, so one-off costs such as a first allocation count for little in the
// mean.
constexpr int kRepeats = 5000;
constexpr int kWidth = 120;
constexpr int kHeight = 30;
// The control's own rectangle at the origin, the area that every composition asks for.
constexpr RECT kArea{0, 0, kWidth, kHeight};

// Microseconds per run of `step`, over kRepeats runs; -1 when a run failed.
template <typename Step>
double MicrosecondsPer(Step step) {
    // The clock is read only around the whole loop. A step that returns false ends it at once with
    // -1, which main counts as a failed run.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i) {
        if (!step()) {
            return -1;
        }
    }
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / kRepeats;
}

// index is the registry entry of `top`, and both controls are found through it.
struct Scene {
    HWND top = nullptr;
    HWND button = nullptr;  // directly on the window
    HWND label = nullptr;   // inside a coloured panel
    int index = 0;
};

Scene BuildScene() {
    Scene scene;
    scene.top = vendaxo::skin::test::CreatePopup(0, 0, 800, 600);
    scene.index = vendaxo::skin::test::RegisterPlainWindow(scene.top);
    SkinRegistryEntry& entry = *SkinEntryAt(scene.index);
    // The frame picture is a pool DC the size of the window. The copy step reads from it at the
    // button's place, (20, 20).
    entry.frameDc = CreateMemoryDcForRect({0, 0, 800, 600});
    scene.button = vendaxo::skin::test::CreateChild(scene.top, 20, 20, kWidth, kHeight);
    HWND panel = vendaxo::skin::test::CreateChild(scene.top, 200, 100, 400, 300);
    // Slot 1 of the entry's containers takes the panel. Its colour at alpha 200 makes the face
    // blend over the frame picture.
    ContainerItem& container = *entry.containerItems.At(1);
    container.window = panel;
    container.fillColour = 0xFAF4E7;
    container.fillAlpha = 200;
    container.drawsFace = 1;
    // The property leads the label's owner lookup from the panel to the scene's entry.
    WriteProp(panel, prop::kHwFuId, scene.index);
    scene.label = vendaxo::skin::test::CreateChild(panel, 10, 10, kWidth, kHeight);
    return scene;
}

void Print(const char* what, double microseconds) {
    // The label column is 52 characters wide, so the times line up.
    std::printf("  %-52s %9.2f us\n", what, microseconds);
}

}  // namespace

int main() {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ is started first because the GDI+ fill step needs it. It is shut down only after the
    // windows are gone.
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    vendaxo::skin::test::SkinGlobalsScope globals;
    const Scene scene = BuildScene();
    // If any window is missing there is no scene, and the run ends with 1 before any timing.
    if (!scene.top || !scene.button || !scene.label) {
        std::printf("no windows: run under an X server\n");
        return 1;
    }
    // The frame DC stays owned by the entry; only its handle is borrowed here.
    const HDC frame = SkinEntryAt(scene.index)->frameDc.get();
    // One pool DC is held for the whole run, so the copy and fill steps time drawing alone,
    // without making a DC.
    const PooledMemoryDc inUse = CreateMemoryDcForRect(kArea);

    // One warm-up round, so that what the process keeps for later counts as before.
    { const PooledMemoryDc warm = ComposeControlBackground(scene.label, kArea); }
    // The counts are taken after the warm-up, so what the pool keeps from then on appears in both
    // the before and the after figures.
    const size_t poolBefore = memoryDcPool.size();
    const int objectsBefore = vendaxo::test::LiveGdiObjectCount();

    // The pool DC is a temporary, released at the end of each run.
    const double poolDc =
        MicrosecondsPer([] { return static_cast<bool>(CreateMemoryDcForRect(kArea)); });
    const double lookup = MicrosecondsPer([&] {
        int registryIndex = 0;
        int containerIndex = 0;
        HWND panel = nullptr;
        // The owner must be the scene's entry and the button must lie 20 pixels in, or the step
        // fails.
        FindBackgroundOwner(scene.button, registryIndex, containerIndex, panel, true);
        const RECT place = GetRectInContainer(scene.button);
        return registryIndex == scene.index && place.left == 20;
    });
    const double copy = MicrosecondsPer([&] {
        return BitBlt(inUse.get(), 0, 0, kWidth, kHeight, frame, 20, 20, SRCCOPY) != FALSE;
    });
    // Each run makes and frees its own DC and DIB, the cost that a kept bitmap saves.
    const double newBitmap = MicrosecondsPer([&] {
        const vendaxo::base::BitmapDc fresh(vendaxo::base::UniqueDc(CreateCompatibleDC(nullptr)),
                                            CreateDib32(kWidth, kHeight));
        return BitBlt(fresh.dc(), 0, 0, kWidth, kHeight, frame, 20, 20, SRCCOPY) != FALSE;
    });
    const double fill = MicrosecondsPer([&] {
        FillWithAlpha(inUse.get(), kArea, 0xFAF4E7, 200);
        return true;
    });
    const double gdiplusFill = MicrosecondsPer([&] {
        // The graphics and the brush are made anew in each run.
        vendaxo::gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(inUse.get());
        vendaxo::gdiplus::SolidBrushWrapper brush;
        brush.CreateSolidFill(RgbToArgb(0xFAF4E7, 200));
        return graphics.FillRectangle(brush, 0, 0, kWidth, kHeight);
    });
    // Each composed DC is released within its run, so the pool ends where it began.
    const double onWindow = MicrosecondsPer(
        [&] { return static_cast<bool>(ComposeControlBackground(scene.button, kArea)); });
    const double inPanel = MicrosecondsPer(
        [&] { return static_cast<bool>(ComposeControlBackground(scene.label, kArea)); });

    const int objectsAfter = vendaxo::test::LiveGdiObjectCount();
    const size_t poolAfter = memoryDcPool.size();

    std::printf("%d runs of each step, a %d x %d control\n", kRepeats, kWidth, kHeight);
    std::printf("where a composition goes:\n");
    Print("the bare pool DC (CreateMemoryDcForRect, release)", poolDc);
    Print("owner lookup and place (properties, parents, rects)", lookup);
    Print("copy from the frame picture (BitBlt into a DC in use)", copy);
    Print("a container's face (FillWithAlpha)", fill);
    std::printf("what the pool and the fill avoid:\n");
    Print("a new bitmap, new DC and the first copy into it", newBitmap);
    Print("the same face through GDI+ graphics, brush, fill", gdiplusFill);
    std::printf("whole compositions:\n");
    Print("control on the window (pool DC, lookup, copy)", onWindow);
    Print("label in a coloured panel (the same and a fill)", inPanel);
    // A ratio near 1 means that composing costs little more than getting a pool DC.
    std::printf(
        "ratio to the bare pool DC: on the window %.2f, in a panel %.2f (goal: 2 or below)\n",
        onWindow / poolDc, inPanel / poolDc);
    std::printf("live GDI objects before %d, after %d\n", objectsBefore, objectsAfter);
    std::printf("memory-DC pool before %zu, after %zu\n", poolBefore, poolAfter);

    // Equal counts show that 5000 runs of each step leave no GDI object and no pool record behind.
    const bool balanced = objectsAfter == objectsBefore && poolAfter == poolBefore;
    const bool ran = poolDc >= 0 && lookup >= 0 && copy >= 0 && newBitmap >= 0 && fill >= 0 &&
                     gdiplusFill >= 0 && onWindow >= 0 && inPanel >= 0;
    DestroyWindow(scene.top);
    Gdiplus::GdiplusShutdown(token);
    // The exit code is 0 only when every step ran and both counts match.
    return balanced && ran ? 0 : 1;
}
