// Background composition, the memory-DC pool, the background cache, the clipping of
// children (on memory DCs) and the rectangles that place a window in its owner.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "gdiplus/Wrappers.h"
#include "skin/core/AlphaFill.h"
#include "skin/core/BackgroundCache.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/ChildClipping.h"
#include "skin/core/DibCanvas.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/OpaquePicture.h"
#include "skin/core/PictureMemo.h"
#include "skin/core/WindowProps.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/WindowRects.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/GdiplusSession.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::LiveGdiObjectCount;
using vendaxo::test::MemoryCanvas;
using vendaxo::test::PixelAt;

// A picture in which every pixel tells where it lies.
COLORREF FramePattern(int x, int y) {
    // Red is x mod 256 and green is y mod 256, and blue adds 100 for each full 256 columns, so
    // every pixel within 300 x 200 differs. For example, (300, 5) reads red 44, green 5 and blue
    // 110.
    return RGB(x % 256, y % 256, 10 + x / 256 * 100);
}
COLORREF PanelPattern(int x, int y) {
    // Red runs backwards and blue is fixed at 200, while the frame's blue is 10 or 110, so a panel
    // pixel never matches the frame pattern.
    return RGB(255 - x % 256, y % 256, 200);
}

// A pool DC of a top-down DIB filled from `colourAt`.
HDC PatternDc(int width, int height, COLORREF (*colourAt)(int, int)) {
    // A negative height makes the DIB top-down, so row y begins at pixels[y * width].
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colourAt(x, y);
            // A COLORREF stores red lowest while a 32-bit DIB pixel stores blue lowest, so the
            // channels are moved into place and alpha is set to 255.
            pixels[y * width + x] =
                0xFF000000u | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
        }
    }
    HDC dc = CreateCompatibleDC(nullptr);
    // Registering puts the DC, its bitmap and the object the bitmap replaced into the pool, so a
    // PooledMemoryDc that takes the handle hands it back to the pool.
    RegisterMemoryDc(dc, bitmap, SelectObject(dc, bitmap));
    return dc;
}

void FillDc(HDC dc, int width, int height, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

class CompositionTest : public vendaxo::test::GdiplusTest {
protected:
    // The window sits at (100, 100) on the screen. The frame picture covers 300 x 200, but only
    // 250 columns count as rendered, which the clipping tests rely on.
    void SetUp() override {
        top_ = CreatePopup(100, 100, 300, 200);
        index_ = RegisterPlainWindow(top_);
        entry().frameDc = PooledMemoryDc(PatternDc(300, 200, &FramePattern));
        entry().renderedClientWidth = 250;
        entry().renderedClientHeight = 200;
    }
    void TearDown() override { DestroyWindow(top_); }

    SkinRegistryEntry& entry() { return *SkinEntryAt(index_); }

    // TakeBlankOrAppend yields a free slot or a new one, together with its position. The two
    // properties tie the window to this entry and slot, which is how composition finds a container
    // from its children.
    ContainerItem& AddContainer(HWND window, COLORREF colour, BYTE alpha, int kind = 0) {
        int position = 0;
        ContainerItem& container = TakeBlankOrAppend(entry().containerItems, position);
        container.window = window;
        container.fillColour = colour;
        container.fillAlpha = alpha;
        container.kind = kind;
        container.drawsFace = 1;
        WriteProp(window, prop::kHwFuId, index_);
        WriteProp(window, prop::kHwLbId, position);
        return container;
    }

    // globals_ is built before SetUp runs, so the registry exists when the window is registered.
    SkinGlobalsScope globals_;
    HWND top_ = nullptr;
    int index_ = 0;
};

TEST_F(CompositionTest, AControlOnTheWindowGetsExactlyTheFramePictureUnderIt) {
    HWND control = CreateChild(top_, 20, 30, 50, 20);
    PooledMemoryDc dc(ComposeControlBackground(control, {0, 0, 50, 20}));
    ASSERT_TRUE(dc);
    // Pixel (x, y) of the result must equal FramePattern(20 + x, 30 + y), the control's place in
    // the window.
    for (auto [x, y] : {std::pair{0, 0}, {49, 0}, {0, 19}, {49, 19}, {25, 10}}) {
        EXPECT_EQ(PixelAt(dc.get(), x, y), FramePattern(20 + x, 30 + y)) << x << "," << y;
    }
    // A part of the control: the rectangle's offset is added.
    PooledMemoryDc part(ComposeControlBackground(control, {10, 5, 20, 15}));
    // Asking for a rectangle at (10, 5) starts at the frame point (30, 35).
    EXPECT_EQ(PixelAt(part.get(), 0, 0), FramePattern(30, 35));
}

TEST_F(CompositionTest, AControlInAColouredPanelIsCoveredByThePanelsFace) {
    HWND panel = CreateChild(top_, 10, 10, 200, 150);
    // Alpha 255 makes the face cover the frame completely.
    AddContainer(panel, 0xFAF4E7, 255);
    HWND label = CreateChild(panel, 5, 5, 60, 20);
    PooledMemoryDc dc(ComposeControlBackground(label, {0, 0, 60, 20}));
    for (auto [x, y] : {std::pair{0, 0}, {59, 19}, {30, 10}}) {
        EXPECT_EQ(PixelAt(dc.get(), x, y), 0xFAF4E7u);
    }
    // At half alpha the frame picture shows through.
    entry().containerItems.At(1)->fillAlpha = 128;
    PooledMemoryDc half(ComposeControlBackground(label, {0, 0, 60, 20}));
    EXPECT_NE(PixelAt(half.get(), 0, 0), 0xFAF4E7u);
}

TEST_F(CompositionTest, APanelComposingItsOwnRoundedFaceLeavesTheCornersToTheFrame) {
    HWND panel = CreateChild(top_, 10, 10, 100, 60);
    AddContainer(panel, 0x00FF00, 255);
    // With PanelFaceShape{1, 5} the corners keep the frame picture at (10, 10) and (109, 69),
    // while the middle takes the green face.
    PooledMemoryDc dc(ComposeControlBackground(panel, {0, 0, 100, 60}, PanelFaceShape{1, 5}));
    EXPECT_EQ(PixelAt(dc.get(), 0, 0), FramePattern(10, 10));
    EXPECT_EQ(PixelAt(dc.get(), 99, 59), FramePattern(109, 69));
    EXPECT_EQ(PixelAt(dc.get(), 50, 30), 0x00FF00u);
    PooledMemoryDc plain(ComposeControlBackground(panel, {0, 0, 100, 60}));
    EXPECT_EQ(PixelAt(plain.get(), 0, 0), 0x00FF00u) << "without a shape the whole rectangle";
}

TEST_F(CompositionTest, AGroupBoxInAColouredPanelShowsThePanelAroundItsOutline) {
    HWND panel = CreateChild(top_, 10, 10, 200, 150);
    AddContainer(panel, 0xFF0000, 255);
    HWND groupBox = CreateChild(panel, 20, 20, 100, 60);
    // The group box is a container of its own kind inside the red panel. The samples show where
    // the panel shows and where the box's own face begins.
    AddContainer(groupBox, 0x00FF00, 255, kGroupBoxContainer);
    PooledMemoryDc dc(ComposeControlBackground(groupBox, {0, 0, 100, 60}));
    EXPECT_EQ(PixelAt(dc.get(), 50, 2), 0xFF0000u) << "above the caption line";
    EXPECT_EQ(PixelAt(dc.get(), 0, 59), 0xFF0000u) << "the bottom row and the corner";
    EXPECT_EQ(PixelAt(dc.get(), 50, 30), 0x00FF00u);
}

TEST_F(CompositionTest, AControlInALayeredPanelTakesThePanelsPicture) {
    HWND panel = CreateChild(top_, 30, 40, 200, 120);
    // The two properties give the panel its own picture, a pattern DC of its size. A child's
    // background is then taken from that picture at the child's place, (7, 9), rather than from
    // the frame.
    WriteProp(panel, prop::kWxkZpf, 1);
    WriteHandleProp(panel, prop::kWxkCj, PatternDc(200, 120, &PanelPattern));
    HWND control = CreateChild(panel, 7, 9, 40, 20);
    PooledMemoryDc dc(ComposeControlBackground(control, {0, 0, 40, 20}));
    EXPECT_EQ(PixelAt(dc.get(), 0, 0), PanelPattern(7, 9));
    EXPECT_EQ(PixelAt(dc.get(), 39, 19), PanelPattern(46, 28));
    // The panel itself (a source with no Mb_zpf) takes the frame picture.
    PooledMemoryDc own(ComposeControlBackground(panel, {0, 0, 200, 120}));
    // The panel lies at (30, 40), so its point (3, 4) reads the frame point (33, 44).
    EXPECT_EQ(PixelAt(own.get(), 3, 4), FramePattern(33, 44));
}

TEST_F(CompositionTest, AWindowWithoutOwnerGetsNothingAndThePoolStaysAsItWas) {
    // The popup is never registered, so no owner is found.
    HWND stranger = CreatePopup(0, 0, 50, 50);
    HWND control = CreateChild(stranger, 0, 0, 20, 20);
    const size_t before = memoryDcPool.size();
    EXPECT_FALSE(ComposeControlBackground(control, {0, 0, 20, 20}));
    // The failed composition takes no pool record.
    EXPECT_EQ(memoryDcPool.size(), before);
    DestroyWindow(stranger);
}

TEST_F(CompositionTest, AThousandPaintsEndWithThePoolAndTheGdiObjectsTheyStartedWith) {
    // Both BlitToBackgroundCache and RepaintFromBackgroundCache work on this cache.
    entry().backgroundCacheDc = PooledMemoryDc(PatternDc(300, 200, &FramePattern));
    HWND control = CreateChild(top_, 20, 30, 60, 20);
    // A control that is not a container gets only the entry property.
    WriteProp(control, prop::kHwFuId, index_);
    HWND panel = CreateChild(top_, 10, 60, 200, 120);
    AddContainer(panel, 0xFAF4E7, 200);
    HWND label = CreateChild(panel, 5, 5, 60, 20);
    HWND groupBox = CreateChild(panel, 70, 5, 100, 60);
    AddContainer(groupBox, 0x00FF00, 255, kGroupBoxContainer);
    // One paint as the painters do it: compose, publish to the cache, show, release.
    const auto paint = [&](HWND window, const RECT& area) {
        // If a composition fails, ASSERT_TRUE returns from the lambda alone; the round goes on.
        PooledMemoryDc dc = ComposeControlBackground(window, area);
        ASSERT_TRUE(dc);
        BlitToBackgroundCache(window, dc.get());
        // The window DC is released when `screen` leaves the lambda, just as the pool DC is with
        // `dc`.
        const base::WindowDc screen = ClipChildrenFromWindowDc(window);
        BitBlt(screen.get(), 0, 0, area.right, area.bottom, dc.get(), 0, 0, SRCCOPY);
    };
    const auto paintAll = [&] {
        paint(control, {0, 0, 60, 20});
        paint(label, {0, 0, 60, 20});
        paint(groupBox, {0, 0, 100, 60});
        RepaintFromBackgroundCache(control);
        RepaintFromBackgroundCache(control, false, true);
    };
    paintAll();  // warm-up: the bitmaps the pool keeps for reuse
    const size_t poolBefore = memoryDcPool.size();
    const int objectsBefore = LiveGdiObjectCount();
    // After the warm-up, a thousand rounds of five paints must change neither the pool size nor
    // the live GDI objects.
    for (int round = 0; round < 1000; ++round) {
        paintAll();
    }
    EXPECT_EQ(memoryDcPool.size(), poolBefore);
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);
}

TEST(MemoryDcPool, AReleasedBitmapServesTheNextDcOfItsSizeClearedToZero) {
    SkinGlobalsScope globals;
    // The count is taken before any pool DC exists, so the final check also covers the release of
    // the kept bitmaps.
    const int objectsBefore = LiveGdiObjectCount();
    HBITMAP first = nullptr;
    {
        const PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, 30, 10});
        // The bitmap selected into the pool DC is remembered to see whether it comes back.
        first = static_cast<HBITMAP>(GetCurrentObject(dc.get(), OBJ_BITMAP));
        FillDc(dc.get(), 30, 10, RGB(255, 255, 255));
    }
    // The release ended the DC's record but kept its bitmap as a spare.
    EXPECT_TRUE(memoryDcPool.empty());
    ASSERT_EQ(spareBitmaps.size(), 1u);
    {
        // A rectangle from (5, 5) to (35, 15) is 30 x 10 as well, so the kept bitmap is reused,
        // and it reads zero although it was filled white before.
        const PooledMemoryDc again = CreateMemoryDcForRect({5, 5, 35, 15});
        EXPECT_EQ(GetCurrentObject(again.get(), OBJ_BITMAP), first);
        EXPECT_EQ(PixelAt(again.get(), 3, 3), 0u) << "a kept bitmap starts all zero, as a new one";
        EXPECT_TRUE(spareBitmaps.empty());
        // One column wider needs a new bitmap, and the spare list is already empty.
        const PooledMemoryDc other = CreateMemoryDcForRect({0, 0, 31, 10});
        EXPECT_NE(GetCurrentObject(other.get(), OBJ_BITMAP), first);
    }
    // At most 96 are kept, the latest ones.
    for (int width = 1; width <= 100; ++width) {
        // Each DC is a temporary, released at once. The two spares from above plus these 100 make
        // 102; keeping the latest 96 drops widths 30 and 31 and widths 1 to 4, which leaves width
        // 5 at the front.
        static_cast<void>(CreateMemoryDcForRect({0, 0, width, 4}));
    }
    EXPECT_EQ(spareBitmaps.size(), 96u);
    EXPECT_EQ(spareBitmaps.front().width, 5);
    EXPECT_EQ(spareBitmaps.back().width, 100);
    // And at most 16 MiB of them: large ones push the oldest out.
    for (int round = 0; round < 5; ++round) {
        // As 32-bit pixels each bitmap takes about 4,000,000 bytes, so five exceed 16,777,216. The
        // oldest go first: every small one and then the 1000 x 1000 one, until the four with
        // heights 1001 to 1004 fit in 16,040,000 bytes.
        static_cast<void>(CreateMemoryDcForRect({0, 0, 1000, 1000 + round}));
    }
    EXPECT_EQ(spareBitmaps.size(), 4u);
    EXPECT_EQ(spareBitmaps.front().height, 1001);
    // A bitmap the caller registered is the caller's kind of bitmap: deleted, not kept.
    const HDC registered = CreateCompatibleDC(nullptr);
    // release() takes the bitmap from its owner, so only the pool's record holds it.
    const HBITMAP own = CreateDib32(8, 8).release();
    RegisterMemoryDc(registered, own, SelectObject(registered, own));
    ReleaseMemoryDc(registered);
    // GetObjectType gives 0 once the handle is deleted.
    EXPECT_EQ(GetObjectType(own), 0u);

    // Destroying the globals frees every spare, which brings the count back. They are created
    // again so that the scope ends with globals in place.
    DestroySkinGlobals();
    EXPECT_TRUE(spareBitmaps.empty());
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);
    CreateSkinGlobals();
}

TEST(MemoryDcPool, BitmapsMadeAheadServeTheNextDcsOfTheirSizeAndAreNotMadeTwice) {
    SkinGlobalsScope globals;
    const int objectsBefore = LiveGdiObjectCount();
    // An empty size makes nothing: after one 30 x 20 bitmap is taken, exactly one spare is left.
    MakeSpareBitmapsAhead({{30, 20}, {30, 20}, {0, 5}});
    {
        const PooledMemoryDc first = CreateMemoryDcForRect({0, 0, 30, 20});
        EXPECT_EQ(spareBitmaps.size(), 1u) << "one made ahead is left for the next DC";
        FillDc(first.get(), 30, 20, RGB(255, 255, 255));
        const PooledMemoryDc second = CreateMemoryDcForRect({0, 0, 30, 20});
        EXPECT_TRUE(spareBitmaps.empty());
        EXPECT_EQ(PixelAt(second.get(), 3, 3), 0u) << "made ahead, it starts all zero too";
    }
    // Both 30 x 20 bitmaps return to the spares when their DCs end.
    ASSERT_EQ(spareBitmaps.size(), 2u);
    const int objectsKept = LiveGdiObjectCount();

    // Sizes kept already are not made again; the others are, once each.
    MakeSpareBitmapsAhead({{30, 20}, {30, 20}, {40, 10}});
    {
        // Two 30 x 20 bitmaps are kept already, so only the 40 x 10 one is made. That is one new
        // GDI object, which this DC takes and gives back, leaving three spares.
        const PooledMemoryDc other = CreateMemoryDcForRect({0, 0, 40, 10});
        EXPECT_EQ(spareBitmaps.size(), 2u);
    }
    EXPECT_EQ(spareBitmaps.size(), 3u);
    EXPECT_EQ(LiveGdiObjectCount(), objectsKept + 1);

    // Bitmaps made ahead and never wanted go with the pool.
    MakeSpareBitmapsAhead({{50, 50}});
    // The 50 x 50 bitmap, never used, is freed with the globals.
    DestroySkinGlobals();
    EXPECT_TRUE(spareBitmaps.empty());
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);
    CreateSkinGlobals();
}

TEST(PictureMemo, RecallsTheKeptPictureOnlyOverTheSameBackgroundWithTheSameLooks) {
    SkinGlobalsScope globals;
    // RecallPicture reads this DC's pixels, which a DC without a DIB section cannot give.
    const PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, 6, 4});
    const auto fill = [&](COLORREF colour) { FillDc(dc.get(), 6, 4, colour); };
    const auto draw = [&] { SetPixelV(dc.get(), 2, 1, RGB(0, 0, 0)); };
    PictureMemo memo;
    fill(RGB(10, 20, 30));
    // An empty memo recalls nothing.
    ASSERT_FALSE(RecallPicture(dc.get(), memo, "a"));
    draw();
    // The picture is kept under the looks "a" after the black pixel at (2, 1) was drawn.
    KeepPicture(dc.get(), memo, "a");

    fill(RGB(10, 20, 30));
    // The same fill and the same looks give the kept picture back: the black pixel returns and the
    // rest stays the fill.
    EXPECT_TRUE(RecallPicture(dc.get(), memo, "a"));
    EXPECT_EQ(PixelAt(dc.get(), 2, 1), 0u);
    EXPECT_EQ(PixelAt(dc.get(), 3, 1), RGB(10, 20, 30));

    fill(RGB(10, 20, 30));
    EXPECT_FALSE(RecallPicture(dc.get(), memo, "b")) << "other looks";
    EXPECT_EQ(PixelAt(dc.get(), 2, 1), RGB(10, 20, 30)) << "a miss leaves the background";
    fill(RGB(10, 20, 30));
    SetPixelV(dc.get(), 5, 3, RGB(10, 20, 31));
    // A single channel one step off at (5, 3) is enough to miss.
    EXPECT_FALSE(RecallPicture(dc.get(), memo, "a")) << "one pixel of the background differs";

    const base::UniqueDc plain(CreateCompatibleDC(nullptr));
    EXPECT_FALSE(RecallPicture(plain.get(), memo, "a")) << "no DIB section to read";
    // After these misses the memo holds no picture.
    EXPECT_TRUE(memo.picture.empty());
}

TEST(MemoryDcPool, ADcThatCannotBeMadeRegistersNothing) {
    SkinGlobalsScope globals;
    const int objectsBefore = LiveGdiObjectCount();
    // A zero width, and a right edge left of the left edge, both give an empty result, with
    // nothing registered and no GDI object left.
    EXPECT_FALSE(CreateMemoryDcForRect({0, 0, 0, 10}));
    EXPECT_FALSE(CreateMemoryDcForRect({10, 10, 5, 20}));
    EXPECT_TRUE(memoryDcPool.empty());
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);
}

using AlphaFillTest = vendaxo::test::GdiplusTest;

// Writes the raw 0xAARRGGBB word of a pixel of the (top-down) canvas, alpha included.
void SetRaw(const MemoryCanvas& canvas, int x, int y, std::uint32_t value) {
    // Writes straight into the DIB memory. GdiFlush lets pending GDI drawing finish first, and
    // 32-bit rows need no padding, so the width is the stride.
    DIBSECTION section{};
    GetObjectA(canvas.bitmap(), sizeof(section), &section);
    GdiFlush();
    static_cast<std::uint32_t*>(section.dsBm.bmBits)[y * canvas.width() + x] = value;
}

TEST_F(AlphaFillTest, FillsAsAGdiplusSolidFillDoesAlphaChannelIncluded) {
    // The backgrounds include alpha 0, alpha 255 and values between, so the alpha channel of the
    // result is checked as well as the colours.
    const std::uint32_t backgrounds[] = {0x00000000, 0xFF000000, 0xFF336699, 0x80336699,
                                         0x00FFFFFF, 0xFFFFFFFF, 0x7F102030, 0x12345678};
    constexpr int kCount = 8;
    for (BYTE alpha : {255, 200, 128, 1, 0}) {
        MemoryCanvas expected(kCount, 1);
        MemoryCanvas actual(kCount, 1);
        for (int x = 0; x < kCount; ++x) {
            SetRaw(expected, x, 0, backgrounds[x]);
            SetRaw(actual, x, 0, backgrounds[x]);
        }
        {
            gdiplus::GraphicsWrapper graphics;
            ASSERT_TRUE(graphics.CreateFromHDC(expected.dc()));
            gdiplus::SolidBrushWrapper brush;
            brush.CreateSolidFill(RgbToArgb(0xFAF4E7, alpha));
            graphics.FillRectangle(brush, 0, 0, kCount, 1);
        }
        FillWithAlpha(actual.dc(), {0, 0, kCount, 1}, 0xFAF4E7, alpha);
        for (int x = 0; x < kCount; ++x) {
            // Each channel may differ from the GDI+ result by at most 1, for rounding.
            EXPECT_TRUE(vendaxo::test::ArgbNear(actual.Raw(x, 0), expected.Raw(x, 0), 1))
                << std::hex << "alpha " << int{alpha} << " over " << backgrounds[x] << ": "
                << actual.Raw(x, 0) << " against " << expected.Raw(x, 0);
        }
    }
    MemoryCanvas untouched(2, 2);
    SetRaw(untouched, 0, 0, 0x11223344);
    // A rectangle of zero width.
    FillWithAlpha(untouched.dc(), {0, 0, 0, 2}, 0xFFFFFF, 255);
    EXPECT_EQ(untouched.Raw(0, 0), 0x11223344u) << "an empty rectangle fills nothing";
}

// A pool DC is blended in its own pixels; any other DC through GdiAlphaBlend. Both give
// the same pixels, whatever the clip and mapping of the DC.
TEST_F(AlphaFillTest, APoolDcIsFilledInPlaceAsGdiAlphaBlendFillsAnyOtherDc) {
    // Pool DCs are made here, so the globals must exist.
    SkinGlobalsScope globals;
    constexpr int kWidth = 37;
    constexpr int kHeight = 23;
    struct Case {
        const char* name;
        RECT rect;
        std::function<void(HDC)> prepare;
    };
    // Each case changes the rectangle, the clip or the viewport origin, and the same change is
    // made to both DCs.
    const Case cases[] = {
        {"plain", {3, 2, 30, 20}, [](HDC) {}},
        {"partly outside", {-5, 10, 50, 40}, [](HDC) {}},
        {"rectangular clip",
         {0, 0, kWidth, kHeight},
         [](HDC dc) { IntersectClipRect(dc, 4, 5, 20, 11); }},
        {"two-part clip",
         {0, 0, kWidth, kHeight},
         [](HDC dc) {
             IntersectClipRect(dc, 4, 5, 20, 11);
             ExcludeClipRect(dc, 8, 6, 10, 8);
         }},
        {"moved origin", {0, 0, 10, 10}, [](HDC dc) { SetViewportOrgEx(dc, 7, 3, nullptr); }},
    };
    // Fills every pixel with its index times a fixed multiplier, so the pixels vary widely, alpha
    // included.
    const auto pattern = [](HDC dc) {
        DIBSECTION section{};
        GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(section), &section);
        auto* pixels = static_cast<std::uint32_t*>(section.dsBm.bmBits);
        for (std::uint32_t i = 0; i < kWidth * kHeight; ++i) {
            pixels[i] = i * 2654435761u;
        }
    };
    const auto pixelsOf = [](HDC dc) {
        DIBSECTION section{};
        GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(section), &section);
        GdiFlush();
        const auto* pixels = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
        return std::vector<std::uint32_t>(pixels, pixels + kWidth * kHeight);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (BYTE alpha : {255, 180, 1, 0}) {
            // The pool DC is compared with a plain memory DC that has its own DIB of the same
            // size. The selection guard puts the plain DC's earlier bitmap back before both are
            // freed.
            const PooledMemoryDc pooled = CreateMemoryDcForRect({0, 0, kWidth, kHeight});
            const base::UniqueDc other(CreateCompatibleDC(nullptr));
            const base::UniqueBitmap otherBitmap = CreateDib32(kWidth, kHeight);
            const base::SelectionGuard selection(other.get(), otherBitmap.get());
            for (HDC dc : {pooled.get(), other.get()}) {
                pattern(dc);
                c.prepare(dc);
                FillWithAlpha(dc, c.rect, 0x4080C0, alpha);
            }
            // The two DCs must end with the same pixels at every alpha.
            EXPECT_EQ(pixelsOf(pooled.get()), pixelsOf(other.get())) << int{alpha};
        }
    }
}

// Every pixel of a pool DC's bitmap as it lies in memory.
std::vector<std::uint32_t> PoolPixels(HDC dc) {
    // Reads width times height words, since a 32-bit DIB's rows have no padding.
    DIBSECTION section{};
    GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(section), &section);
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
    return {pixels, pixels + section.dsBm.bmWidth * section.dsBm.bmHeight};
}

void FillWithPattern(HDC dc) {
    DIBSECTION section{};
    GetObjectA(GetCurrentObject(dc, OBJ_BITMAP), sizeof(section), &section);
    GdiFlush();
    auto* pixels = static_cast<std::uint32_t*>(section.dsBm.bmBits);
    // The same multiplier pattern as above, over the bitmap's full size.
    for (int i = 0; i < section.dsBm.bmWidth * section.dsBm.bmHeight; ++i) {
        pixels[i] = static_cast<std::uint32_t>(i) * 2654435761u;
    }
}

using OpaquePictureTest = vendaxo::test::GdiplusTest;

// An opaque picture copied into a pool DC leaves what GDI+ drawing it there at its own
// size leaves, wherever it lies; a picture with a pixel that is not opaque, or a DC that
// is not the pool's, is left to GDI+.
TEST_F(OpaquePictureTest, CopiesAnOpaquePictureAsGdiplusDrawsIt) {
    SkinGlobalsScope globals;
    constexpr int kWidth = 40;
    constexpr int kHeight = 30;
    gdiplus::BitmapWrapper picture;
    // The picture has 17 x 11 opaque pixels. Red x * 15, green y * 23 and blue x * y stay within a
    // byte, reaching 240, 230 and 160 at (16, 10).
    ASSERT_TRUE(picture.CreateEmptyBitmap(17, 11));
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 17; ++x) {
            picture.BitmapSetPixel(x, y,
                                   0xFF000000u | static_cast<std::uint32_t>(x * 15) << 16 |
                                       static_cast<std::uint32_t>(y * 23) << 8 |
                                       static_cast<std::uint32_t>(x * y));
        }
    }
    // The positions are inside, hanging off the top-left, hanging off the bottom-right, and wholly
    // outside.
    for (const POINT at : {POINT{3, 2}, POINT{-5, -4}, POINT{30, 25}, POINT{100, 100}}) {
        const PooledMemoryDc drawn = CreateMemoryDcForRect({0, 0, kWidth, kHeight});
        const PooledMemoryDc copied = CreateMemoryDcForRect({0, 0, kWidth, kHeight});
        // Both DCs get the same pattern first, so the parts the picture does not cover must match
        // too.
        FillWithPattern(drawn.get());
        FillWithPattern(copied.get());
        {
            gdiplus::GraphicsWrapper graphics;
            // DibCanvas ties the GDI+ graphics to the DC for this block. GDI+ draws the picture at
            // its own size, which is the reference for the copy.
            const DibCanvas canvas(drawn.get(), graphics);
            graphics.DrawImageRect(picture, static_cast<float>(at.x), static_cast<float>(at.y), 17,
                                   11);
        }
        EXPECT_TRUE(CopyOpaquePicture(copied.get(), at.x, at.y, picture)) << at.x << "," << at.y;
        EXPECT_EQ(PoolPixels(copied.get()), PoolPixels(drawn.get())) << at.x << "," << at.y;
    }

    const PooledMemoryDc pooled = CreateMemoryDcForRect({0, 0, kWidth, kHeight});
    FillWithPattern(pooled.get());
    const std::vector<std::uint32_t> before = PoolPixels(pooled.get());
    // Alpha 0xFE in one corner pixel is enough for a refusal, and the refusal changes nothing.
    picture.BitmapSetPixel(16, 10, 0xFE102030u);
    EXPECT_FALSE(CopyOpaquePicture(pooled.get(), 0, 0, picture)) << "one pixel not opaque";
    EXPECT_EQ(PoolPixels(pooled.get()), before);
    // The picture is opaque again, so the last refusal comes from the DC alone.
    picture.BitmapSetPixel(16, 10, 0xFF102030u);
    const base::UniqueDc other(CreateCompatibleDC(nullptr));
    const base::UniqueBitmap otherBitmap = CreateDib32(kWidth, kHeight);
    const base::SelectionGuard selection(other.get(), otherBitmap.get());
    EXPECT_FALSE(CopyOpaquePicture(other.get(), 0, 0, picture)) << "not a pool DC";
}

TEST_F(CompositionTest, PaintBackgroundBehindPaintsTheCallersDcAtTheRectangle) {
    HWND control = CreateChild(top_, 20, 30, 50, 20);
    MemoryCanvas canvas(50, 20);
    FillDc(canvas.dc(), 50, 20, RGB(0, 0, 255));
    // The control lies at (20, 30), so the rectangle from (5, 5) to (25, 15) reads frame points
    // (25, 35) to (44, 44), and the blue outside is left alone.
    PaintBackgroundBehind(control, canvas.dc(), {5, 5, 25, 15});
    EXPECT_EQ(PixelAt(canvas.dc(), 5, 5), FramePattern(25, 35));
    EXPECT_EQ(PixelAt(canvas.dc(), 24, 14), FramePattern(44, 44));
    EXPECT_EQ(PixelAt(canvas.dc(), 4, 4), RGB(0, 0, 255)) << "outside the rectangle";

    // A label in a coloured panel: the panel's face over the rectangle.
    HWND panel = CreateChild(top_, 10, 10, 200, 150);
    // The panel is at (10, 10) and the label at (5, 5) within it.
    AddContainer(panel, 0xFAF4E7, 255);
    HWND label = CreateChild(panel, 5, 5, 60, 20);
    FillDc(canvas.dc(), 50, 20, RGB(0, 0, 255));
    PaintBackgroundBehind(label, canvas.dc(), {0, 0, 10, 10});
    EXPECT_EQ(PixelAt(canvas.dc(), 9, 9), 0xFAF4E7u);
    // (10, 10) is just outside the 10 x 10 rectangle.
    EXPECT_EQ(PixelAt(canvas.dc(), 10, 10), RGB(0, 0, 255));

    // A group box in a coloured panel: the panel's colour above its top four rows.
    HWND groupBox = CreateChild(panel, 20, 40, 100, 60);
    // The group box is a container of its own kind. Its top rows show the panel's face and its
    // middle shows its own green.
    AddContainer(groupBox, 0x00FF00, 255, kGroupBoxContainer);
    MemoryCanvas box(100, 60);
    PaintBackgroundBehind(groupBox, box.dc(), {0, 0, 100, 60});
    EXPECT_EQ(PixelAt(box.dc(), 50, 2), 0xFAF4E7u);
    EXPECT_EQ(PixelAt(box.dc(), 50, 30), 0x00FF00u);
}

TEST(MemoryDcPool, RegisterReleaseAndRefusal) {
    SkinGlobalsScope globals;
    // release() takes the handle from its PooledMemoryDc, so the test releases it by hand below.
    const HDC dc = CreateMemoryDcForRect({5, 5, 25, 15}).release();
    ASSERT_EQ(memoryDcPool.size(), 1u);
    BITMAP bitmap{};
    GetObject(static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP)), sizeof(bitmap), &bitmap);
    // The rectangle from (5, 5) to (25, 15) gives a 20 x 10 bitmap with 32 bits per pixel.
    EXPECT_EQ(bitmap.bmWidth, 20);
    EXPECT_EQ(bitmap.bmHeight, 10);
    EXPECT_EQ(bitmap.bmBitsPixel, 32);

    // Registering the same DC again updates its record.
    HBITMAP other = CreateDib32(4, 4).release();
    // Another bitmap is selected, and the DC is registered again with the record's previous
    // object. The record keeps that object while its bitmap becomes `other`.
    HGDIOBJ first = SelectObject(dc, other);
    RegisterMemoryDc(dc, other, memoryDcPool[0].previousObject);
    EXPECT_EQ(memoryDcPool.size(), 1u);
    EXPECT_EQ(memoryDcPool[0].bitmap.get(), other);
    // The first bitmap, now unselected and out of the pool, is the test's to delete.
    DeleteObject(first);

    HDC outsider = CreateCompatibleDC(nullptr);
    // A DC that was never registered is refused and not deleted.
    EXPECT_FALSE(ReleaseMemoryDc(outsider));
    EXPECT_EQ(GetObjectType(outsider), static_cast<DWORD>(OBJ_MEMDC)) << "left alone";
    DeleteDC(outsider);
    EXPECT_FALSE(ReleaseMemoryDc(nullptr));
    // A registered DC is released once. A second attempt is refused, and the bitmap the DC held is
    // gone.
    EXPECT_TRUE(ReleaseMemoryDc(dc));
    EXPECT_FALSE(ReleaseMemoryDc(dc));
    EXPECT_EQ(GetObjectType(other), 0u);
    EXPECT_TRUE(memoryDcPool.empty());
}

class ClippingTest : public CompositionTest {
protected:
    // Clears the canvas to white, clips with `clip`, fills black: what stays white was
    // excluded.
    template <typename Clip>
    void PaintThrough(MemoryCanvas& canvas, Clip clip) {
        // The white fill is unclipped; only the black fill passes through the clip.
        FillDc(canvas.dc(), canvas.width(), canvas.height(), RGB(255, 255, 255));
        clip(canvas.dc());
        FillDc(canvas.dc(), canvas.width(), canvas.height(), RGB(0, 0, 0));
        // Clearing the clip lets the next PaintThrough on the same canvas start unclipped.
        SelectClipRgn(canvas.dc(), nullptr);
    }
    static bool Excluded(const MemoryCanvas& canvas, int x, int y) {
        return PixelAt(canvas.dc(), x, y) == RGB(255, 255, 255);
    }
};

// The clip covers the 250 x 200 rendered client. A child at column 240 is excluded only up to
// column 250, one at 280 not at all, and transparent or hidden children never.
TEST_F(ClippingTest, ChildrenOfASkinnedWindowAreClampedToTheRenderedClientSize) {
    CreateChild(top_, 10, 10, 40, 20);
    CreateChild(top_, 240, 50, 30, 20);
    CreateChild(top_, 280, 100, 10, 10);
    CreateChild(top_, 100, 100, 20, 20, "Static", WS_EX_TRANSPARENT);
    CreateChild(top_, 150, 150, 20, 20, "Static", 0, 0);  // hidden
    MemoryCanvas canvas(300, 200);
    PaintThrough(canvas, [&](HDC dc) { ClipChildrenFromDc(top_, dc); });
    EXPECT_TRUE(Excluded(canvas, 20, 20));
    EXPECT_TRUE(Excluded(canvas, 245, 60));
    EXPECT_FALSE(Excluded(canvas, 255, 60)) << "beyond renderedClientWidth";
    EXPECT_FALSE(Excluded(canvas, 285, 105)) << "wholly outside the limits";
    EXPECT_FALSE(Excluded(canvas, 110, 110)) << "transparent";
    EXPECT_FALSE(Excluded(canvas, 160, 160)) << "hidden";
}

TEST_F(ClippingTest, AControlThatIsNoContainerExcludesNothingAndAContainerItsPaintedSize) {
    HWND listView = CreateChild(top_, 10, 10, 200, 150);
    // The child has the property alone, with no container record.
    WriteProp(listView, prop::kHwFuId, index_);
    CreateChild(listView, 0, 0, 200, 20);
    MemoryCanvas canvas(200, 150);
    PaintThrough(canvas, [&](HDC dc) { ClipChildrenFromDc(listView, dc); });
    EXPECT_FALSE(Excluded(canvas, 50, 10));

    HWND panel = CreateChild(top_, 10, 10, 200, 150);
    ContainerItem& container = AddContainer(panel, 0, 0);
    // A painted width of 100 limits the exclusion, so the child spanning columns 90 to 130 is
    // excluded only up to column 100.
    container.paintedWidth = 100;
    container.paintedHeight = 150;
    CreateChild(panel, 90, 10, 40, 20);
    PaintThrough(canvas, [&](HDC dc) { ClipChildrenFromDc(panel, dc); });
    EXPECT_TRUE(Excluded(canvas, 95, 15));
    EXPECT_FALSE(Excluded(canvas, 105, 15));
}

TEST_F(ClippingTest, UnskinnedChildrenOnly) {
    HWND panel = CreateChild(top_, 0, 0, 300, 200);
    HWND skinned = CreateChild(panel, 0, 0, 20, 20);
    // A plain child with the entry property counts as skinned and is painted over.
    WriteProp(skinned, prop::kHwFuId, index_);
    CreateChild(panel, 30, 0, 20, 20);  // unskinned
    HWND edit = CreateChild(panel, 60, 0, 20, 20, "Edit");
    // An Edit is excluded even with the property, and so is a child marked by kZqkLbId.
    WriteProp(edit, prop::kHwFuId, index_);
    HWND marked = CreateChild(panel, 90, 0, 20, 20);
    WriteProp(marked, prop::kHwFuId, index_);
    WriteProp(marked, prop::kZqkLbId, 1);
    // A transparent child is not excluded.
    CreateChild(panel, 120, 0, 20, 20, "Static", WS_EX_TRANSPARENT);
    MemoryCanvas canvas(300, 200);
    PaintThrough(canvas, [&](HDC dc) { ClipUnskinnedChildren(panel, dc); });
    EXPECT_FALSE(Excluded(canvas, 10, 10));
    EXPECT_TRUE(Excluded(canvas, 40, 10));
    EXPECT_TRUE(Excluded(canvas, 70, 10));
    EXPECT_TRUE(Excluded(canvas, 100, 10));
    EXPECT_FALSE(Excluded(canvas, 130, 10));
}

TEST_F(CompositionTest, TheCacheTakesAControlsPictureAroundItsChildrenAndGivesItBack) {
    // The cache starts as the frame pattern, so any pixel not overwritten still shows its place.
    entry().backgroundCacheDc = PooledMemoryDc(PatternDc(300, 200, &FramePattern));
    HWND control = CreateChild(top_, 20, 30, 50, 20);
    WriteProp(control, prop::kHwFuId, index_);
    // A 10 x 10 child at (5, 5), which the blit leaves out.
    CreateChild(control, 5, 5, 10, 10);
    PooledMemoryDc red(CreateMemoryDcForRect({0, 0, 50, 20}));
    FillDc(red.get(), 50, 20, RGB(255, 0, 0));
    BlitToBackgroundCache(control, red.get());
    const HDC cache = entry().backgroundCacheDc.get();
    // Control point (1, 1) is cache point (21, 31). Point (26, 36) lies on the child, and (71, 31)
    // lies just right of the control's 50 columns.
    EXPECT_EQ(PixelAt(cache, 21, 31), RGB(255, 0, 0));
    EXPECT_EQ(PixelAt(cache, 26, 36), FramePattern(26, 36)) << "the child keeps its own";
    EXPECT_EQ(PixelAt(cache, 71, 31), FramePattern(71, 31));
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetClipRgn(cache, clip), 0) << "the cache's clip is reset";
    DeleteObject(clip);

    MemoryCanvas canvas(50, 20);
    FillDc(canvas.dc(), 50, 20, RGB(0, 0, 255));
    // Repainting into the caller's DC copies the cache back at the control's place, the child's
    // area included.
    RepaintFromBackgroundCache(control, false, false, canvas.dc());
    EXPECT_EQ(PixelAt(canvas.dc(), 1, 1), RGB(255, 0, 0));
    // A control that is no container clamps its children to nothing: none is left out.
    EXPECT_EQ(PixelAt(canvas.dc(), 6, 6), FramePattern(26, 36));
    EXPECT_EQ(GetObjectType(canvas.dc()), static_cast<DWORD>(OBJ_MEMDC)) << "still the caller's";

    // No owner: nothing happens.
    HWND stranger = CreatePopup(0, 0, 20, 20);
    // Without an owner, no cache is touched.
    BlitToBackgroundCache(stranger, red.get());
    DestroyWindow(stranger);
}

// A window that clips its siblings shows nothing where a sibling above it lies, so its
// picture leaves the cache there to that sibling; one that does not clip them covers it.
TEST_F(CompositionTest, TheCacheKeepsThePicturesOfVisibleSiblingsAboveAClippingControl) {
    entry().backgroundCacheDc = PooledMemoryDc(PatternDc(300, 200, &FramePattern));
    constexpr DWORD kClipping = WS_VISIBLE | WS_CLIPSIBLINGS;
    // Created first, so above the later ones in the window order.
    CreateChild(top_, 20, 30, 40, 20, "Static", 0, kClipping);
    // A transparent sibling and a hidden one (no WS_VISIBLE) overlap the clipping control as well.
    CreateChild(top_, 100, 30, 40, 20, "Static", WS_EX_TRANSPARENT, kClipping);
    CreateChild(top_, 180, 30, 40, 20, "Static", 0, WS_CLIPSIBLINGS);  // hidden
    // The control spans columns 10 to 260 and rows 40 to 90, under all three siblings.
    HWND clipping = CreateChild(top_, 10, 40, 250, 50, "Static", 0, kClipping);
    WriteProp(clipping, prop::kHwFuId, index_);
    PooledMemoryDc red(CreateMemoryDcForRect({0, 0, 250, 50}));
    FillDc(red.get(), 250, 50, RGB(255, 0, 0));
    BlitToBackgroundCache(clipping, red.get());
    const HDC cache = entry().backgroundCacheDc.get();
    // The first sibling covers rows 30 to 50, so (30, 45) lies under it and (30, 60) lies below
    // it.
    EXPECT_EQ(PixelAt(cache, 30, 45), FramePattern(30, 45)) << "the sibling above keeps its own";
    EXPECT_EQ(PixelAt(cache, 110, 45), RGB(255, 0, 0)) << "a transparent sibling clips nothing";
    EXPECT_EQ(PixelAt(cache, 190, 45), RGB(255, 0, 0)) << "a hidden sibling clips nothing";
    EXPECT_EQ(PixelAt(cache, 30, 60), RGB(255, 0, 0)) << "below the sibling";

    // Without WS_CLIPSIBLINGS the control's picture goes over the sibling too.
    SetWindowLongPtrA(clipping, GWL_STYLE, WS_CHILD | WS_VISIBLE);
    BlitToBackgroundCache(clipping, red.get());
    EXPECT_EQ(PixelAt(cache, 30, 45), RGB(255, 0, 0)) << "drawn over the sibling as on screen";
}

TEST_F(CompositionTest, MarkContainerDirtyOnlyForAContainerParentThatIsNoLayeredPanel) {
    HWND panel = CreateChild(top_, 10, 10, 200, 150);
    ContainerItem& container = AddContainer(panel, 0, 0);
    HWND control = CreateChild(panel, 5, 5, 20, 20);
    // The parent's container gets its face marked as invalidated.
    MarkContainerDirty(control);
    EXPECT_EQ(container.faceInvalidated, 1);
    container.faceInvalidated = 0;
    // With kWxkLbId set on the panel, nothing is marked.
    WriteProp(panel, prop::kWxkLbId, 1);
    MarkContainerDirty(control);
    EXPECT_EQ(container.faceInvalidated, 0);
    WriteProp(panel, prop::kWxkLbId, 0);
    // A property pointing at another registry index also marks nothing.
    WriteProp(panel, prop::kHwFuId, index_ + 5);
    MarkContainerDirty(control);
    EXPECT_EQ(container.faceInvalidated, 0);
}

TEST_F(CompositionTest, RectanglesInTheOwnerAndTheParent) {
    HWND child = CreateChild(top_, 10, 20, 50, 40);
    HWND grandchild = CreateChild(child, 3, 4, 10, 10);
    // The child's rectangle in its parent's client area: left 10, top 20, extending 50 x 40.
    const RECT inParent = GetRectInParentClient(child);
    EXPECT_EQ(inParent.left, 10);
    EXPECT_EQ(inParent.top, 20);
    EXPECT_EQ(inParent.right, 60);
    EXPECT_EQ(inParent.bottom, 60);
    // The grandchild at (3, 4) in a child at (10, 20) lies at (13, 24) in the skinned window. With
    // no container between them, its container rectangle is the same.
    const RECT inSkin = GetRectInSkinWindow(grandchild);
    EXPECT_EQ(inSkin.left, 13);
    EXPECT_EQ(inSkin.top, 24);
    const RECT inContainer = GetRectInContainer(grandchild);
    EXPECT_TRUE(EqualRect(&inSkin, &inContainer));
    // The registered window itself has neither container nor parent, so both rectangles are empty.
    // An unregistered popup gets an empty one too.
    const RECT self = GetRectInContainer(top_);
    EXPECT_TRUE(IsRectEmpty(&self));
    const RECT topInParent = GetRectInParentClient(top_);
    EXPECT_TRUE(IsRectEmpty(&topInParent));
    HWND stranger = CreatePopup(0, 0, 20, 20);
    const RECT none = GetRectInSkinWindow(stranger);
    EXPECT_TRUE(IsRectEmpty(&none));
    DestroyWindow(stranger);

    // WS_EX_CLIENTEDGE takes 2 pixels on each side of 100 x 50, giving (2, 2) to (98, 48). With
    // WS_VSCROLL the right edge is still 98, so the scroll bar stays inside the area.
    for (DWORD style : {0ul, static_cast<unsigned long>(WS_VSCROLL)}) {
        HWND framed =
            CreateChild(top_, 0, 0, 100, 50, "Static", WS_EX_CLIENTEDGE, WS_VISIBLE | style);
        const RECT area = GetClientAreaInWindow(framed);
        EXPECT_EQ(area.left, 2);
        EXPECT_EQ(area.top, 2);
        EXPECT_EQ(area.right, 98);
        EXPECT_EQ(area.bottom, 48);
        const RECT client = GetClientRectInSkinWindow(framed);
        EXPECT_EQ(client.left, 2);
        EXPECT_EQ(client.right, 98);
        DestroyWindow(framed);
    }
}

TEST_F(CompositionTest, TabPageRectangleByTabPlacement) {
    // The tab control class must be registered before the control is created.
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_TAB_CLASSES};
    InitCommonControlsEx(&init);
    for (DWORD placement : {0ul, static_cast<unsigned long>(TCS_BOTTOM)}) {
        HWND tab = CreateChild(top_, 0, 0, 300, 200, WC_TABCONTROLA, 0, WS_VISIBLE | placement);
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>("page");
        SendMessageA(tab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        RECT tabRect{};
        SendMessageA(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&tabRect));
        const int itemHeight = tabRect.bottom - tabRect.top;
        const RECT page = GetTabPageRect(tab);
        // With tabs on top, the page starts one row below the item height. With tabs at the
        // bottom, it ends one row above them. Either way the page keeps the full width of 300.
        if (placement == 0) {
            EXPECT_EQ(page.top, itemHeight + 1);
            EXPECT_EQ(page.bottom, 200);
        } else {
            EXPECT_EQ(page.top, 0);
            EXPECT_EQ(page.bottom, 200 - itemHeight - 1);
        }
        EXPECT_EQ(page.right, 300);
        DestroyWindow(tab);
    }
}

}  // namespace
}  // namespace vendaxo::skin::test
