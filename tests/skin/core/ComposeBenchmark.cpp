// Composes and releases 10,000 control backgrounds and prints the time per composition
// and the process's GDI object count before and after, which must end where it started.
#include <windows.h>

#include <gdiplus.h>

#include <chrono>
#include <cstdio>

#include "skin/core/BackgroundComposition.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"

namespace {

using namespace vendaxo::skin;

constexpr int kCompositions = 10000;

DWORD GdiObjects() {
    return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
}

// Composes and releases the control's background `kCompositions` times; returns the
// microseconds per composition, or -1 when a composition failed.
double Measure(HWND control, int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCompositions; ++i) {
        const PooledMemoryDc dc = ComposeControlBackground(control, {0, 0, width, height});
        if (!dc) {
            return -1;
        }
    }
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / kCompositions;
}

// The same for a bare pool DC, to tell the composition from the DIB and DC it needs.
double MeasurePoolDcAlone(int width, int height) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCompositions; ++i) {
        if (!CreateMemoryDcForRect({0, 0, width, height})) {
            return -1;
        }
    }
    const std::chrono::duration<double, std::micro> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / kCompositions;
}

}  // namespace

int main() {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    vendaxo::skin::test::SkinGlobalsScope globals;

    HWND top = vendaxo::skin::test::CreatePopup(0, 0, 800, 600);
    const int index = vendaxo::skin::test::RegisterPlainWindow(top);
    SkinRegistryEntry& entry = *SkinEntryAt(index);
    entry.frameDc = CreateMemoryDcForRect({0, 0, 800, 600});
    HWND button = vendaxo::skin::test::CreateChild(top, 20, 20, 120, 30);
    HWND panel = vendaxo::skin::test::CreateChild(top, 200, 100, 400, 300);
    ContainerItem& container = *entry.containerItems.At(1);
    container.window = panel;
    container.fillColour = 0xFAF4E7;
    container.fillAlpha = 200;
    container.drawsFace = 1;
    WriteProp(panel, prop::kHwFuId, index);
    HWND label = vendaxo::skin::test::CreateChild(panel, 10, 10, 120, 24);
    if (!top || !button || !label) {
        std::printf("no windows: run under an X server\n");
        return 1;
    }

    const size_t poolBefore = memoryDcPool.size();
    const DWORD objectsBefore = GdiObjects();
    const double onWindow = Measure(button, 120, 30);
    const double inPanel = Measure(label, 120, 24);
    const double bare = MeasurePoolDcAlone(120, 30);
    const DWORD objectsAfter = GdiObjects();

    std::printf("%d compositions each\n", kCompositions);
    std::printf("control on the window (one BitBlt):       %.2f us per composition\n", onWindow);
    std::printf("label in a coloured panel (BitBlt + fill): %.2f us per composition\n", inPanel);
    std::printf("pool DC alone (DIB, DC, release):          %.2f us\n", bare);
    std::printf("GDI objects before %lu, after %lu\n", objectsBefore, objectsAfter);
    std::printf("memory-DC pool before %zu, after %zu\n", poolBefore, memoryDcPool.size());
    const bool balanced = objectsAfter == objectsBefore && memoryDcPool.size() == poolBefore;

    DestroyWindow(top);
    Gdiplus::GdiplusShutdown(token);
    return balanced && onWindow >= 0 && inPanel >= 0 && bare >= 0 ? 0 : 1;
}
