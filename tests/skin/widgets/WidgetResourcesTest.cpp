// What the navigation bar and the layered panel hold over time: the memory-DC pool and
// the live GDI objects over repaints, fades, animation ticks and attach-detach cycles;
// their registry links when the registry changes; and the background of a bordered
// window, whose client area does not start at its window corner.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "resources/pictures/TestAnimationDelays.h"
#include "skin/controls/lists/Containers.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "skin/widgets/LayeredPanel.h"
#include "skin/widgets/NavigationBar.h"
#include "tests/skin/widgets/WidgetTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::LiveGdiObjectCount;

// The flat colour both test hosts fill their frame picture and background cache with.
constexpr COLORREF kBackground = RGB(40, 80, 120);

// One reading of the two resources the tests expect to hold level: entries in the memory-DC pool,
// and GDI objects held by the process.
struct Counts {
    size_t pool;
    int gdiObjects;
};

Counts Now() {
    return {memoryDcPool.size(), LiveGdiObjectCount()};
}

// EXPECT rather than ASSERT, so a run that moves both counts reports both differences.
void ExpectSame(const Counts& before, const Counts& after) {
    EXPECT_EQ(after.pool, before.pool);
    EXPECT_EQ(after.gdiObjects, before.gdiObjects);
}

base::Bytes Animation() {
    return base::BytesOfConstant(pictures::testAnimationDelaysGif,
                                 pictures::testAnimationDelaysGifSize);
}

class WidgetResourcesTest : public vendaxo::test::GdiplusTest {
protected:
    // Gives the bar varied content to paint: five items made from one picture, a fifth argument
    // set only for index 2 and a last argument set only for index 0, a separator and a disabled
    // item.
    void AttachBar(NavigationBar& bar, HWND window) {
        ASSERT_GE(bar.Attach(window, 85, 85, 0xFFFFFF, 0x202020, 128, 1), 1);
        const base::Bytes picture = SolidPng(64, 64, 0xFF2080C0);
        for (int i = 0; i < 5; ++i) {
            bar.AddItem(picture, "item", 0, "tip", i == 2 ? 1 : 0, 0, i == 0 ? 1 : 0);
        }
        bar.AddSeparator(2);
        bar.SetItemDisabled(4);
    }

    // Loads the panel with a glow, a gradient, and one layer of each kind (image, haloed text and
    // animation), so a repaint goes through all of them.
    void DressPanel(LayeredPanel& panel, HWND window) {
        ASSERT_GE(panel.Attach(window, kRoundedPanel, 0, 1, 0, SolidPng(10, 10, 0xFF00FF00), 3), 1);
        panel.SetGlow(kGlowAll, 6, RGB(255, 0, 0), 200);
        panel.SetGradient(1, RGB(255, 255, 255), 120, RGB(0, 0, 0), 60);
        panel.AddImageLayer(SolidPng(12, 12, 0xFFFF0000), 20, 10);
        TextLayerOptions text;
        text.x = 40;
        text.y = 10;
        text.halo = 1;
        panel.AddTextLayer("text", text);
        panel.AddAnimatedLayer(Animation(), 80, 10);
    }

    // Members are built in declaration order, so the globals scope exists before host_ registers
    // its window and outlives it on teardown.
    SkinGlobalsScope globals_;
    SkinnedHost host_{600, 500, kBackground};
    // The canvas is 460 pixels wide, enough for five item slots 90 pixels apart.
    HWND canvas_ = CreateChild(host_.window(), 0, 0, 460, 90);
    HWND panelWindow_ = CreateChild(host_.window(), 10, 120, 200, 100);
};

TEST_F(WidgetResourcesTest, BarRepaintsAndFadeStepsEndWhereTheyStarted) {
    NavigationBar bar;
    AttachBar(bar, canvas_);
    PaintNow(canvas_);
    // The timer message carries the canvas handle as its id, in the same form the benchmark uses
    // for fade steps.
    const auto tick = [&] {
        SendMessageA(canvas_, WM_TIMER, reinterpret_cast<WPARAM>(canvas_), 0);
    };
    const auto moveTo = [&](int item) {
        // Aims at x = 40 inside slot item - 1; for example, item 2 gives x = 130.
        SendMessageA(canvas_, WM_MOUSEMOVE, 0, PointAt((item - 1) * 90 + 40, 40));
    };
    const auto repaints = [&](int count) {
        for (int i = 0; i < count; ++i) {
            bar.Redraw();
            PaintNow(canvas_);
        }
    };
    // Every step of a fade in, and of one out, in turn on items 2 and 3.
    const auto fadeSteps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // A fade runs for 8 ticks, so the hover target changes only after each fade has
            // finished: i = 0 goes to item 3, i = 8 to item 2, i = 16 back to item 3.
            if (i % 8 == 0) {
                moveTo(i % 16 == 0 ? 3 : 2);
            }
            tick();
        }
    };
    moveTo(2);
    SendMessageA(canvas_, WM_MOUSEHOVER, 0, 0);
    // The bar keeps the looks and pictures it has drawn once.
    repaints(2);
    // Four whole fades run before the reading, so anything the fade path keeps is made first and
    // is not counted as growth.
    fadeSteps(32);

    // The reading is taken after the warm-up; a thousand repaints, and then a thousand fade ticks,
    // must each end on exactly these numbers.
    const Counts before = Now();
    repaints(1000);
    ExpectSame(before, Now());
    fadeSteps(1000);
    ExpectSame(before, Now());
}

TEST_F(WidgetResourcesTest, PanelRepaintsAndAnimationTicksEndWhereTheyStarted) {
    LayeredPanel panel;
    DressPanel(panel, panelWindow_);
    PaintNow(panelWindow_);
    // One animation tick runs before the reading, so whatever the first tick creates is left out
    // of the comparison.
    SendMessageA(panelWindow_, WM_TIMER, 1 << 16, 0);

    const Counts before = Now();
    for (int i = 0; i < 1000; ++i) {
        panel.Redraw();
        PaintNow(panelWindow_);
        SendMessageA(panelWindow_, WM_TIMER, 1 << 16, 0);
    }
    ExpectSame(before, Now());
}

TEST_F(WidgetResourcesTest, AttachDetachCyclesEndWhereTheyStarted) {
    // With child skinning on and a child inside the panel window, every cycle runs with a child
    // present. The previous setting is restored at the end.
    const int saved = childSkinningEnabled;
    childSkinningEnabled = 1;
    CreateChild(panelWindow_, 10, 10, 50, 20);
    const auto barCycle = [&] {
        NavigationBar bar;
        AttachBar(bar, canvas_);
        PaintNow(canvas_);
        bar.Close();
    };
    const auto panelCycle = [&] {
        LayeredPanel panel;
        DressPanel(panel, panelWindow_);
        PaintNow(panelWindow_);
        panel.Close();
    };
    // One cycle of each runs before the reading, so lasting state created by the first attach is
    // not counted.
    barCycle();
    panelCycle();

    const Counts before = Now();
    // The control table and the host's container items are counted as well, so each attach must
    // remove on close what it added.
    const int records = controlTable.Count();
    const int containers = host_.entry().containerItems.Count();
    for (int i = 0; i < 100; ++i) {
        barCycle();
        panelCycle();
    }
    ExpectSame(before, Now());
    EXPECT_EQ(controlTable.Count(), records);
    EXPECT_EQ(host_.entry().containerItems.Count(), containers);
    childSkinningEnabled = saved;
}

TEST_F(WidgetResourcesTest, RemovingAnEarlierEntryRenumbersTheControlsAndDirtyCachesReachThem) {
    SkinnedHost second(300, 200, kBackground);
    HWND canvas = CreateChild(second.window(), 0, 0, 200, 90);
    HWND window = CreateChild(second.window(), 0, 100, 200, 90);
    NavigationBar bar;
    ASSERT_GE(bar.Attach(canvas, 85, 85), 1);
    LayeredPanel panel;
    ASSERT_GE(panel.Attach(window), 1);
    EXPECT_EQ(ReadNumberProp(canvas, prop::kHwFuId), second.index());

    // host_ was registered before second, so dropping host_ and renumbering moves second down;
    // both controls' windows must then read 1, which shows the new number reached windows of
    // already attached controls.
    ASSERT_TRUE(DropSkinEntry(host_.index()));
    RenumberSkinRegistry();
    EXPECT_EQ(ReadNumberProp(canvas, prop::kHwFuId), 1);
    EXPECT_EQ(ReadNumberProp(window, prop::kHwFuId), 1);

    // Painting clears each control's redraw flag, so the flag can only read 1 afterwards if
    // MarkCachesDirty on the host window reached both controls.
    PaintNow(canvas);
    PaintNow(window);
    ASSERT_EQ(bar.GetRedrawFlag(), 0);
    ASSERT_EQ(panel.GetRedrawFlag(), 0);
    MarkCachesDirty(second.window());
    EXPECT_EQ(bar.GetRedrawFlag(), 1);
    EXPECT_EQ(panel.GetRedrawFlag(), 1);
}

// A frame picture in which every pixel tells where it lies.
COLORREF Pattern(int x, int y) {
    // Red holds x and green holds y, each modulo 256; for example, (131, 204) reads RGB(131, 204,
    // 10).
    return RGB(x % 256, y % 256, 10);
}

// Fills the pool DC one SetPixelV call at a time with Pattern.
PooledMemoryDc PatternPoolDc(int width, int height) {
    PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, width, height});
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            SetPixelV(dc.get(), x, y, Pattern(x, y));
        }
    }
    return dc;
}

TEST_F(WidgetResourcesTest, ABorderedWindowsClientAreaGetsTheBackgroundAtItsOwnPlace) {
    // Replaces the host's flat frame picture with the pattern, so a wrong offset shows up as a
    // wrong colour.
    host_.entry().frameDc = PatternPoolDc(600, 500);
    HWND bordered =
        CreateChild(host_.window(), 30, 200, 200, 90, "Static", 0, WS_VISIBLE | WS_BORDER);
    RECT client{};
    GetClientRect(bordered, &client);
    // 200 minus one border pixel on each side gives a client width of 198.
    ASSERT_EQ(client.right, 198) << "a one-pixel border";
    NavigationBar bar;
    ASSERT_GE(bar.Attach(bordered, 85, 85), 1);
    // A single item with an empty picture is enough for the bar to paint its background.
    bar.AddItem({}, "A");
    PaintNow(bordered);
    // Client (x, y) lies at (31 + x, 201 + y) in the skinned window.
    for (auto [x, y] : {std::pair{0, 0}, {100, 3}, {150, 80}}) {
        // The child stands at (30, 200) and its border adds one pixel, so client (100, 3) must
        // match Pattern(131, 204).
        EXPECT_EQ(PixelAt(bar.GetMemoryDc(), x, y), Pattern(31 + x, 201 + y)) << x << "," << y;
    }
    // One item renewed alone puts back the same background.
    SetPixelV(bar.GetMemoryDc(), 80, 86, RGB(1, 2, 3));
    bar.RedrawItem(1);
    // Client (80, 86) lies at (31 + 80, 201 + 86) = (111, 287) in the host's frame picture.
    EXPECT_EQ(PixelAt(bar.GetMemoryDc(), 80, 86), Pattern(111, 287));
}

}  // namespace
}  // namespace vendaxo::skin::test
