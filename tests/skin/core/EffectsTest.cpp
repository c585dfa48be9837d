// Fades, layered windows, colour and geometry routines, rounded paths and glow text.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gdiplus/Wrappers.h"
#include "skin/core/ColourGeometry.h"
#include "skin/core/Fades.h"
#include "skin/core/GlowText.h"
#include "skin/core/LayeredWindows.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/RoundRectPath.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/GdiplusSession.h"
#include "tests/support/MessagePump.h"
#include "tests/support/Pixels.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::LiveGdiObjectCount;
using vendaxo::test::MemoryCanvas;
using vendaxo::test::PixelAt;

// The brush is deleted as soon as the rectangle is filled, so Fill adds nothing to the live GDI
// object count that several tests compare before and after.
void Fill(HDC dc, int width, int height, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

// A pool DC for a fade to take over.
HDC WhiteSource() {
    // release() takes the raw DC out of the PooledMemoryDc, so it is not handed back when dc goes
    // out of scope. The pool keeps its record, which is what InPool looks for while a fade holds
    // the DC.
    PooledMemoryDc dc = CreateMemoryDcForRect({0, 0, 20, 10});
    Fill(dc.get(), 20, 10, RGB(255, 255, 255));
    return dc.release();
}

// Compares raw handles one by one. A DC counts as pooled only while memoryDcPool still holds a
// record with that exact handle.
bool InPool(HDC dc) {
    for (const MemoryDcRecord& record : memoryDcPool) {
        if (record.dc.get() == dc) {
            return true;
        }
    }
    return false;
}

// Every fill here is black, white or grey, so the red channel alone stands for brightness.
int Red(COLORREF colour) {
    return GetRValue(colour);
}

// Members are destroyed in reverse order of declaration, so the test window goes before the skin
// globals it was made under.
class FadeTest : public ::testing::Test {
protected:
    SkinGlobalsScope globals_;
    vendaxo::test::TestWindow window_;
};

TEST_F(FadeTest, NineBlendsAtTwentyFiveTimesTheStepThenTheFadeIsGone) {
    MemoryCanvas target(20, 10);
    Fill(target.dc(), 20, 10, RGB(0, 0, 0));
    HDC source = WhiteSource();
    FadeOptions options;
    options.targetDc = target.dc();
    StartFade(window_.hwnd(), 0, 0, 20, 10, source, 0, 0, options);
    // The list is indexed from 1. ASSERT rather than EXPECT because At(1) below would be invalid
    // on an empty list.
    ASSERT_EQ(fadeList.Count(), 1);
    EXPECT_EQ(fadeList.At(1)->step, 1);
    const UINT_PTR timer = fadeList.At(1)->timerId();
    EXPECT_EQ(FindFadeByTimer(timer), 1);

    // Driven by hand: each tick blends the white picture once more.
    double expected = 0;
    // Each tick blends the white source again at alpha 25*step/255 over what the target already
    // holds. Step 2 gives 255*50/255 = 50. Step 3 gives 50 + 205*75/255 ≈ 110.3. The 3.0 tolerance
    // absorbs the rounding of each blend to 8-bit channels.
    for (int step = 2; step <= 10; ++step) {
        ASSERT_EQ(fadeList.Count(), 1) << "step " << step;
        FadeStep(timer);
        const double alpha = 25.0 * step / 255.0;
        expected += (255 - expected) * alpha;
        EXPECT_NEAR(Red(PixelAt(target.dc(), 5, 5)), expected, 3.0) << "step " << step;
    }
    // The tick at step 10 ends the fade and removes it from the list without any further call.
    EXPECT_TRUE(fadeList.Empty());
    EXPECT_FALSE(InPool(source)) << "the source goes with the fade";
    // The timer id no longer matches any fade, so this tick must simply be ignored.
    FadeStep(timer);  // a late tick finds nothing
}

TEST_F(FadeTest, FadesRunOnTheirOwnTimersWhilePumpedAndLeaveTheCallersDc) {
    MemoryCanvas first(20, 10);
    Fill(first.dc(), 20, 10, RGB(0, 0, 0));
    HDC windowDc = GetDC(window_.hwnd());
    FadeOptions toCanvas;
    toCanvas.targetDc = first.dc();
    FadeOptions toWindowDc;
    toWindowDc.targetDc = windowDc;
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0, toCanvas);
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0, toWindowDc);
    // Each fade gets its own timer, so one can end without stopping the other.
    EXPECT_NE(fadeList.At(1)->timerId(), fadeList.At(2)->timerId());
    // Real WM_TIMER messages drive both fades here, for up to 3000 ms, instead of hand calls to
    // FadeStep.
    EXPECT_TRUE(vendaxo::test::PumpUntil([] { return fadeList.Empty(); }, 3000));
    EXPECT_GE(Red(PixelAt(first.dc(), 10, 5)), 250);
    // Both white sources went back when their fades ended, so nothing pooled remains.
    EXPECT_TRUE(memoryDcPool.empty());
    // ReleaseDC returns 1 only if the DC was still held. The fade drew into windowDc but left
    // releasing it to the caller.
    EXPECT_EQ(ReleaseDC(window_.hwnd(), windowDc), 1) << "the caller's DC is still the caller's";
}

TEST_F(FadeTest, StopAllFadesEndsEveryFadeAndKeepsAKeptSource) {
    // Stopping with no fades running must be harmless.
    StopAllFades();
    EXPECT_TRUE(fadeList.Empty());
    MemoryCanvas target(20, 10);
    Fill(target.dc(), 20, 10, RGB(0, 0, 0));
    HDC windowDc = GetDC(window_.hwnd());
    HDC kept = WhiteSource();
    FadeOptions keep;
    keep.targetDc = target.dc();
    keep.keepSource = true;
    FadeOptions callersDc;
    callersDc.targetDc = windowDc;
    StartFade(window_.hwnd(), 0, 0, 20, 10, kept, 0, 0, keep);
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0, callersDc);
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);  // takes its own DC
    StopAllFades();
    EXPECT_TRUE(fadeList.Empty());
    // Of the three sources only the kept one survives the stop. The fade that took its own DC let
    // go of that too.
    ASSERT_EQ(memoryDcPool.size(), 1u);
    EXPECT_TRUE(InPool(kept));
    // Pumping gives any timer left behind a chance to fire. The black pixel shows none did.
    vendaxo::test::PumpFor(100);
    EXPECT_EQ(PixelAt(target.dc(), 5, 5), RGB(0, 0, 0)) << "no tick after the stop";
    EXPECT_EQ(ReleaseDC(window_.hwnd(), windowDc), 1);
    // With keepSource set, giving the DC back is the caller's job.
    ReleaseMemoryDc(kept);
}

TEST_F(FadeTest, AThousandFadesGiveBackTheirTimersAndDcs) {
    // Half the fades run to their end; the others pile up, five at most, until stopped.
    std::vector<UINT_PTR> stopped;
    const auto runFades = [&](int count) {
        for (int fade = 0; fade < count; ++fade) {
            StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);  // takes the window's DC
            // A new fade is appended, so it sits at the last index, Count().
            const UINT_PTR timer = fadeList.At(fadeList.Count())->timerId();
            // Even fades are ticked by hand to kFadeLastStep and end themselves. Odd fades stay
            // running until every tenth fade (index 9, 19, ...) stops the pile of five.
            if (fade % 2 == 0) {
                for (int step = 2; step <= kFadeLastStep; ++step) {
                    FadeStep(timer);
                }
            } else if (fade % 10 == 9) {
                stopped.push_back(timer);
                StopAllFades();
            }
        }
    };
    runFades(10);  // warm-up: what the pool and the window keep for reuse
    const size_t poolBefore = memoryDcPool.size();
    const int objectsBefore = LiveGdiObjectCount();
    runFades(1000);
    EXPECT_TRUE(fadeList.Empty());
    // Equal pool size and GDI count after 1000 fades mean every finished or stopped fade gave back
    // both its pooled source and the window DC it took.
    EXPECT_EQ(memoryDcPool.size(), poolBefore);
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);
    // KillTimer fails when no such timer exists any more, so this proves StopAllFades killed the
    // timer of fade 999.
    EXPECT_FALSE(KillTimer(nullptr, stopped.back())) << "a stopped fade's timer is gone";
}

// Matches the timer-starter signature and returns 0, as SetTimer does when it fails.
UINT_PTR FailingTimer(UINT, TIMERPROC) {
    return 0;
}

TEST_F(FadeTest, AFadeWhoseTimerCannotStartEndsAtOnce) {
    // The warm-up lets the pool and window settle before the object count is taken.
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);  // warm-up
    StopAllFades();
    const int objectsBefore = LiveGdiObjectCount();
    SetFadeTimerStarter(&FailingTimer);
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);
    // Passing nullptr restores the normal starter, as the last check confirms.
    SetFadeTimerStarter(nullptr);
    EXPECT_TRUE(fadeList.Empty());
    EXPECT_TRUE(memoryDcPool.empty()) << "its source went back to the pool";
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore) << "and the window DC it took";
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);
    EXPECT_EQ(fadeList.Count(), 1) << "SetTimer is back";
}

TEST_F(FadeTest, DestroySkinGlobalsEndsEveryFadeAndTheirTicks) {
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);  // warm-up
    // Destroying and recreating the globals clears whatever the warm-up left, so the count below
    // starts from empty globals.
    DestroySkinGlobals();
    CreateSkinGlobals();
    MemoryCanvas target(20, 10);
    Fill(target.dc(), 20, 10, RGB(0, 0, 0));
    const int objectsBefore = LiveGdiObjectCount();
    FadeOptions toCanvas;
    toCanvas.targetDc = target.dc();
    FadeOptions kept = toCanvas;
    kept.keepSource = true;
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0);
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0, toCanvas);
    StartFade(window_.hwnd(), 0, 0, 20, 10, WhiteSource(), 0, 0, kept);
    // This ends all three kinds of fade: one on its own DC, one on a caller's canvas and one that
    // keeps its source. Neither the list nor the pool is left holding anything.
    DestroySkinGlobals();
    EXPECT_TRUE(fadeList.Empty());
    EXPECT_TRUE(memoryDcPool.empty());
    vendaxo::test::PumpFor(100);
    EXPECT_EQ(PixelAt(target.dc(), 5, 5), RGB(0, 0, 0)) << "no tick after the end";
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore) << "every DC the fades held is gone";
    // Globals are created again so the fixture's scope ends with them in place.
    CreateSkinGlobals();
}

TEST(LayeredWindows, StylesAlphaAndColourKeyReadBack) {
    vendaxo::test::TestWindow window;
    HWND hwnd = window.hwnd();
    EXPECT_FALSE(IsLayeredWindow(hwnd));
    EnsureLayeredStyle(hwnd);
    EXPECT_TRUE(IsLayeredWindow(hwnd));
    // Without the second argument only the layered bit is added.
    EXPECT_FALSE(GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TRANSPARENT);

    SetLayeredAlpha(hwnd, 220);
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(hwnd, &key, &alpha, &flags));
    // SetLayeredAlpha sets a colour key together with the alpha, so both flags read back.
    EXPECT_EQ(key, 0xFF00FFu);
    EXPECT_EQ(alpha, 220);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_COLORKEY | LWA_ALPHA));

    vendaxo::test::TestWindow other;
    EnsureLayeredStyle(other.hwnd(), true);
    EXPECT_TRUE(GetWindowLongA(other.hwnd(), GWL_EXSTYLE) & WS_EX_TRANSPARENT);
    vendaxo::test::TestWindow layeredOnly;
    EnsureLayeredStyle(layeredOnly.hwnd());
    // The window is already layered, so the second call adds no transparent bit.
    EnsureLayeredStyle(layeredOnly.hwnd(), true);
    EXPECT_FALSE(GetWindowLongA(layeredOnly.hwnd(), GWL_EXSTYLE) & WS_EX_TRANSPARENT)
        << "one of the two bits already there: nothing changes";
}

TEST(LayeredWindows, PresentUsesTheEntrysFramePictureWhereTheWindowIs) {
    SkinGlobalsScope globals;
    HWND popup = CreatePopup(40, 50, 60, 30, false);
    EnsureLayeredStyle(popup);
    const int index = RegisterPlainWindow(popup);
    SkinEntryAt(index)->frameDc = CreateMemoryDcForRect({0, 0, 60, 30});
    // With the default presentation the window stays where it was created, at its own size.
    PresentLayeredWindow(popup);
    RECT rect{};
    GetWindowRect(popup, &rect);
    EXPECT_EQ(rect.left, 40);
    EXPECT_EQ(rect.top, 50);
    EXPECT_EQ(rect.right - rect.left, 60);

    LayeredPresentation moved;
    moved.position = POINT{70, 80};
    // A position in the presentation moves the window while it is updated.
    PresentLayeredWindow(popup, moved);
    GetWindowRect(popup, &rect);
    EXPECT_EQ(rect.left, 70);
    EXPECT_EQ(rect.top, 80);
    DestroyWindow(popup);
}

TEST(LayeredWindows, AlphaBlendConstantUsesOneAlphaForThePicture) {
    MemoryCanvas target(4, 4);
    MemoryCanvas source(4, 4);
    Fill(target.dc(), 4, 4, RGB(0, 0, 0));
    Fill(source.dc(), 4, 4, RGB(255, 255, 255));
    EXPECT_TRUE(AlphaBlendConstant(target.dc(), 0, 0, 4, 4, source.dc(), 0, 0, 4, 4, 128));
    // 255*128/255 = 128 over black, within 2 for rounding.
    EXPECT_NEAR(Red(PixelAt(target.dc(), 1, 1)), 128, 2);
}

TEST(ColourGeometry, ConversionsAndWords) {
    // COLORREF 0x00BBGGRR becomes 0xAARRGGBB. Red 0x22, green 0xCA and blue 0xDD with alpha 100
    // (0x64) give 0x6422CADD. Without an alpha argument, 255 is used.
    EXPECT_EQ(RgbToArgb(0x00DDCA22, 100), 0x6422CADDu);
    EXPECT_EQ(RgbToArgb(0x00FFFFFF), 0xFFFFFFFFu);
    EXPECT_EQ(RgbToArgb(0x00000000, 0), 0x00000000u);
    EXPECT_EQ(RgbToArgb(0x000000FF), 0xFFFF0000u);
    EXPECT_EQ(RgbToArgb(0xAB0000FF), 0xFFFF0000u) << "the colour's top byte is ignored";
    BYTE alpha = 0;
    // The reverse split: channels go back to COLORREF order and the alpha comes out through the
    // reference.
    EXPECT_EQ(ArgbToRgb(0x80FF0000, alpha), 0x000000FFu);
    EXPECT_EQ(alpha, 0x80);
    EXPECT_EQ(ArgbToRgb(0x6422CADD, alpha), 0x00DDCA22u);
    EXPECT_EQ(alpha, 100);
    EXPECT_EQ(LowWord(static_cast<std::int32_t>(0xFFFF0001)), 1);
    // Words are signed, so a top word of 0xFFFF reads as -1.
    EXPECT_EQ(HighWord(static_cast<std::int32_t>(0xFFFF0001)), -1);
    EXPECT_EQ(HighWord(0x7FFF0000), 32767);
    const RECT rect = MakeRect(1, 2, 3, 4);
    EXPECT_EQ(rect.bottom, 4);
    const Gdiplus::RectF rectF = MakeRectF(1.5f, 2);
    // Omitted width and height default to zero.
    EXPECT_EQ(rectF.Width, 0.0f);
    EXPECT_EQ(MakePointF(3, 4).Y, 4.0f);
    EXPECT_EQ(GetClassNameText(GetDesktopWindow()), "#32769");
    // A null window gives an empty string rather than failing.
    EXPECT_EQ(GetClassNameText(nullptr), "");
}

using TextAndPaths = vendaxo::test::GdiplusTest;

std::vector<Gdiplus::PointF> PointsOf(const gdiplus::GraphicsPathWrapper& path) {
    std::vector<Gdiplus::PointF> points;
    path.GetPathPoints(points);
    return points;
}

// Paths are compared through their flattened points within 0.01. The size ASSERT guards the
// indexing below.
void ExpectSamePoints(const gdiplus::GraphicsPathWrapper& actual,
                      const gdiplus::GraphicsPathWrapper& expected) {
    const auto a = PointsOf(actual);
    const auto b = PointsOf(expected);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].X, b[i].X, 0.01) << i;
        EXPECT_NEAR(a[i].Y, b[i].Y, 0.01) << i;
    }
}

TEST_F(TextAndPaths, RoundedRectanglePathsForSmallZeroAndOversizedCorners) {
    struct Case {
        int corner;
        float d;
    };
    // Each case pairs a corner with the arc size it should produce. 5 stays 5, zero becomes 1, and
    // 150 is cut to 100, the rectangle's width.
    for (const Case& c : {Case{5, 5}, Case{0, 1}, Case{150, 100}}) {
        gdiplus::GraphicsPathWrapper path;
        path.CreatePath();
        EXPECT_TRUE(AddRoundRectPathF(path, 0, 5, 100, 44, c.corner));
        gdiplus::GraphicsPathWrapper expected;
        expected.CreatePath();
        expected.AddPathArc(100 - c.d, 5, c.d, c.d, 270, 90);
        // The bottom-right arc is one larger and starts one further up and left than the other
        // three. 49 is the bottom edge, 5 + 44.
        expected.AddPathArc(100 - c.d - 1, 49 - c.d - 1, c.d + 1, c.d + 1, 0, 90);
        expected.AddPathArc(0, 49 - c.d, c.d, c.d, 90, 90);
        expected.AddPathArc(0, 5, c.d, c.d, 180, 90);
        expected.ClosePathFigure();
        SCOPED_TRACE(c.corner);
        ExpectSamePoints(path, expected);
    }

    gdiplus::GraphicsPathWrapper path;
    path.CreatePath();
    EXPECT_TRUE(AddRoundRectPath(path, 1, 1, 98, 48, 5));
    gdiplus::GraphicsPathWrapper expected;
    expected.CreatePath();
    // For the integer version, 94 = 1 + 98 - 5 and 44 = 1 + 48 - 5. A closing line then runs along
    // the top from 6 to 96.5.
    expected.AddPathArcI(94, 1, 5, 5, 270, 90);
    expected.AddPathArcI(94, 44, 5, 5, 0, 90);
    expected.AddPathArcI(1, 44, 5, 5, 90, 90);
    expected.AddPathArcI(1, 1, 5, 5, 180, 90);
    expected.AddPathLine(6, 1, 96.5f, 1);
    expected.ClosePathFigure();
    ExpectSamePoints(path, expected);
}

TEST_F(TextAndPaths, MeasureTextWidthGrowsWithTheText) {
    // Empty text still measures 1, not zero.
    EXPECT_EQ(MeasureTextWidth("", kDefaultFontName, 12, 0), 1);
    const int short_ = MeasureTextWidth("会员", kDefaultFontName, 12, 0);
    const int long_ = MeasureTextWidth("会员会员", kDefaultFontName, 12, 0);
    EXPECT_GT(short_, 10);
    EXPECT_GT(long_, short_ + 10);
    EXPECT_GT(MeasureTextWidth("会员", kDefaultFontName, 24, 0), short_);
}

// The darkest red value in a canvas area: where text was drawn in black.
int DarkestRed(const MemoryCanvas& canvas, int left, int top, int right, int bottom) {
    // Starts from white. right and bottom are excluded.
    int darkest = 255;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            darkest = std::min(darkest, Red(PixelAt(canvas.dc(), x, y)));
        }
    }
    return darkest;
}

TEST_F(TextAndPaths, GlowTextDrawsTheTextAndAZeroBlurCountsAsOne) {
    std::vector<std::vector<COLORREF>> pictures;
    for (int blur : {0, 1, 4}) {
        MemoryCanvas canvas(100, 20);
        gdiplus::GraphicsWrapper graphics;
        ASSERT_TRUE(graphics.CreateFromHDC(canvas.dc()));
        graphics.GraphicsClear(0xFFFFFFFF);
        GlowTextStyle style;
        style.blurFactor = blur;
        DrawGlowText(graphics, "会员标签", MakeRectF(0, 0, 100, 20), 0x000000, 0xFFFFFF, style);
        EXPECT_EQ(graphics.GetTextRenderingHint(), 3);
        graphics.Flush();
        // The text's area must hold a dark pixel whatever the blur.
        EXPECT_LT(DarkestRed(canvas, 1, 1, 60, 19), 100) << "blur " << blur;
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 100; ++x) {
                pixels.push_back(PixelAt(canvas.dc(), x, y));
            }
        }
        pictures.push_back(pixels);
    }
    // Only blurs 0 and 1 must match pixel for pixel. The blur-4 picture is checked just for dark
    // text.
    EXPECT_EQ(pictures[0], pictures[1]);
}

}  // namespace
}  // namespace vendaxo::skin::test
