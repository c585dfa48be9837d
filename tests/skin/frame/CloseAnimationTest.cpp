// The close animations, recorded through their output: the frames' places, sizes and
// alphas, the pauses, the capture and the layered style.
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "gdiplus/Images.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/frame/CloseAnimations.h"
#include "skin/frame/FrameEntry.h"
#include "skin/frame/FrameRenderer.h"
#include "skin/frame/SkinWindow.h"
#include "tests/skin/frame/FrameTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace vendaxo::skin::test {
namespace {

// The fixture swaps the close-animation output for three recorders, so each animation call draws
// nothing and leaves behind what it asked for: every presented frame as a Frame record, every
// pause length, and whether the window was layered at the moment its picture was captured. The
// capture hook always returns a solid red 400 x 300 PNG, so a red corner in a presented frame
// shows that the captured picture reached the presentation. Each test then checks the recorded
// geometry, alpha and delays against numbers traced from the window's place and size.
struct Frame {
    int x;
    int y;
    int width;
    int height;
    int alpha;
    bool layered;
    COLORREF corner;  // of the picture handed over
};

class CloseAnimationTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        CloseAnimationOutput output;
        // The layered bit is read before the picture is returned, so a test can tell whether the
        // animation took WS_EX_LAYERED off before capturing.
        output.capture = [this](HWND window) {
            layeredAtCapture_.push_back(IsLayered(window));
            return SolidPng(400, 300, 0xFFFF0000);
        };
        output.present = [this](HWND window, const LayeredPresentation& frame) {
            // Position and size are dereferenced without a check, so every animation run here must
            // fill both; the corner is sampled at (2, 2) of the source DC.
            frames_.push_back({frame.position->x, frame.position->y, frame.size->cx, frame.size->cy,
                               frame.alpha, IsLayered(window), PixelOf(frame.sourceDc, 2, 2)});
        };
        output.pause = [this](DWORD milliseconds) { pauses_.push_back(milliseconds); };
        // Installed after FrameTest::SetUp, which clears the output; TearDown clears it again so
        // no later test writes into these vectors.
        SetCloseAnimationOutput(output);
    }

    static bool IsLayered(HWND window) {
        return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0;
    }

    std::vector<Frame> frames_;
    std::vector<DWORD> pauses_;
    std::vector<bool> layeredAtCapture_;
};

TEST_F(CloseAnimationTest, ShrinkCentresTenFadingFramesOnTheWindow) {
    FrameWindow window(100, 100, 400, 300);
    // The window carries a layered alpha as a message box would, yet the animation is expected to
    // capture with the style off and put it back afterwards.
    SetLayeredWindowAttributes(window.hwnd(), 0xFF00FF, 0, LWA_ALPHA);  // as a message box
    SetWindowLongA(window.hwnd(), GWL_EXSTYLE,
                   GetWindowLongA(window.hwnd(), GWL_EXSTYLE) | WS_EX_LAYERED);
    // Spare bitmaps are dropped before the count so only objects the animation itself leaves alive
    // are compared.
    spareBitmaps.clear();
    const int objects = vendaxo::test::LiveGdiObjectCount();
    CloseAnimationShrink(window.hwnd());
    ASSERT_EQ(frames_.size(), 10u);
    for (int i = 1; i <= 10; ++i) {
        const Frame& frame = frames_[i - 1];
        // Each of the ten steps takes another tenth off: frame 3 is 400 - 120 = 280 wide and 300 -
        // 90 = 210 high.
        EXPECT_EQ(frame.width, 400 - 40 * i) << i;
        EXPECT_EQ(frame.height, 300 - 30 * i) << i;
        // The window spans 100..500 by 100..400, so its centre (300, 250) stays fixed while the
        // frame shrinks.
        EXPECT_EQ(frame.x + frame.width / 2, 300) << "centred, frame " << i;
        EXPECT_EQ(frame.y + frame.height / 2, 250) << "centred, frame " << i;
        // Alpha falls from 230 at frame 1 to 5 at frame 10, and the pauses from 19 ms to 10 ms.
        EXPECT_EQ(frame.alpha, 255 - 25 * i) << i;
        EXPECT_TRUE(frame.layered) << i;
        EXPECT_EQ(pauses_[i - 1], static_cast<DWORD>(20 - i)) << i;
    }
    EXPECT_EQ(frames_[0].corner, RGB(255, 0, 0)) << "the captured picture, scaled";
    EXPECT_EQ(layeredAtCapture_, std::vector<bool>{false}) << "captured unlayered";
    EXPECT_TRUE(IsLayered(window.hwnd()));
    EXPECT_EQ(PoolSize(), 0u);
    spareBitmaps.clear();  // kept by the pool for reuse, not leaked
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), objects);
}

TEST_F(CloseAnimationTest, PulseShrinksFiveFramesAndGrowsBack) {
    FrameWindow window(100, 100, 400, 300);
    CloseAnimationPulse(window.hwnd());
    ASSERT_EQ(frames_.size(), 10u);
    // Each step takes 2% off for five frames, then gives it back; x moves by half the width lost,
    // so frame 1 is at 100 + 8 / 2 = 104.
    const int widths[] = {392, 384, 376, 368, 360, 368, 376, 384, 392, 400};
    const int heights[] = {294, 288, 282, 276, 270, 276, 282, 288, 294, 300};
    const int xs[] = {104, 108, 112, 116, 120, 116, 112, 108, 104, 100};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(frames_[i].width, widths[i]) << i;
        EXPECT_EQ(frames_[i].height, heights[i]) << i;
        EXPECT_EQ(frames_[i].x, xs[i]) << i;
        EXPECT_EQ(frames_[i].alpha, 230 - 25 * i) << i;
        // Pauses run from 28 ms down to 10 ms in steps of 2.
        EXPECT_EQ(pauses_[i], static_cast<DWORD>(28 - 2 * i)) << i;
    }
    EXPECT_EQ(layeredAtCapture_, std::vector<bool>{false});
}

TEST_F(CloseAnimationTest, FadeKeepsPlaceAndSizeAndEndsAtZero) {
    FrameWindow window(100, 100, 400, 300);
    SetWindowLongA(window.hwnd(), GWL_EXSTYLE,
                   GetWindowLongA(window.hwnd(), GWL_EXSTYLE) | WS_EX_LAYERED);
    CloseAnimationFade(window.hwnd());
    ASSERT_EQ(frames_.size(), 10u);
    // The pauses shorten frame by frame and bottom out at 1 ms for the last four.
    const DWORD delays[] = {77, 71, 62, 50, 35, 17, 1, 1, 1, 1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(frames_[i].x, 100);
        EXPECT_EQ(frames_[i].width, 400);
        EXPECT_EQ(frames_[i].height, 300);
        // The last frame is set to 0 rather than following the series to 230 - 225 = 5.
        EXPECT_EQ(frames_[i].alpha, i == 9 ? 0 : 230 - 25 * i) << i;
        EXPECT_EQ(pauses_[i], delays[i]) << i;
    }
    EXPECT_EQ(layeredAtCapture_, std::vector<bool>{true}) << "the fade captures as it is";
    EXPECT_EQ(frames_[0].corner, RGB(255, 0, 0)) << "the picture on an empty bitmap";
}

TEST_F(CloseAnimationTest, SquashesAndCollapses) {
    const struct {
        int animation;
        RECT first;  // x, y, width, height of frame 1
    } cases[] = {
        {4, {100, 115, 400, 270}}, {5, {100, 100, 400, 270}}, {6, {100, 130, 400, 270}},
        {7, {100, 100, 360, 300}}, {8, {140, 100, 360, 300}}, {9, {120, 100, 360, 300}},
    };
    // Animations 4 to 9 take 30 off the height or 40 off the width in frame 1 and differ in where
    // what is left sits: 4 centres it (y 115), 5 keeps the top, 6 keeps the bottom (y 130), 7 the
    // left, 8 the right (x 140), 9 centres it (x 120).
    for (const auto& test : cases) {
        frames_.clear();
        pauses_.clear();
        FrameWindow window(100, 100, 400, 300);
        PlayCloseAnimation(window.hwnd(), test.animation);
        ASSERT_EQ(frames_.size(), 10u) << test.animation;
        EXPECT_EQ(frames_[0].x, test.first.left) << test.animation;
        EXPECT_EQ(frames_[0].y, test.first.top) << test.animation;
        EXPECT_EQ(frames_[0].width, test.first.right) << test.animation;
        EXPECT_EQ(frames_[0].height, test.first.bottom) << test.animation;
        EXPECT_EQ(frames_[9].alpha, 5) << test.animation;
        EXPECT_EQ(pauses_[9], 10u) << test.animation;
    }
    // 0, 10 and -1 select no animation, so nothing is presented.
    for (const int none : {0, 10, -1}) {
        frames_.clear();
        FrameWindow window(100, 100, 400, 300);
        PlayCloseAnimation(window.hwnd(), none);
        EXPECT_TRUE(frames_.empty()) << none;
    }
}

TEST_F(CloseAnimationTest, HalfStepsTruncateTowardZeroAndNarrowWindowsKeepTheirWidth) {
    FrameWindow right(101, 51, 450, 300);
    CloseAnimationShrink(right.hwnd());
    // Frame 1 of a 450-wide window is 405 wide, so the offset is 22.5 and x becomes 101 + 22 after
    // truncation.
    EXPECT_EQ(frames_[0].x, 123) << "101 + 22.5";
    frames_.clear();
    FrameWindow left(-101, -51, 450, 300);
    CloseAnimationShrink(left.hwnd());
    EXPECT_EQ(frames_[0].x, -78) << "-101 + 22.5, truncated toward zero";
    EXPECT_EQ(frames_[0].y, -36) << "-51 + 15";
    frames_.clear();
    FrameWindow narrow(10, 10, 9, 300);
    // A tenth of 9 is 0.9, which truncates to 0, so every frame keeps the full width while alpha
    // still falls to 5.
    CloseAnimationCollapseLeft(narrow.hwnd());
    for (const Frame& frame : frames_) {
        EXPECT_EQ(frame.width, 9);
    }
    EXPECT_EQ(frames_[9].alpha, 5);
}

TEST_F(CloseAnimationTest, TheWindowsOwnPictureIsCapturedFromTheScreen) {
    themeBaseColour = RGB(0, 0, 200);
    FrameWindow window(60, 60, 200, 120);
    SkinWindowOptions options;
    options.frameShown = false;
    SkinWindow(window.hwnd(), options);
    // The frame is rendered before the capture so the skinned picture is what the capture finds.
    RenderFrame(FrameIndexOf(window.hwnd()), nullptr, true);
    const base::Bytes picture = CaptureWindowPicture(window.hwnd());
    gdiplus::BitmapWrapper bitmap;
    ASSERT_TRUE(bitmap.CreateBitmapFromBytes(picture));
    EXPECT_EQ(bitmap.GetImageWidth(), 200u);
    EXPECT_EQ(bitmap.GetImageHeight(), 120u);
    // Pixels come back in the same ARGB order as the colours given to SolidPng, so blue 200 reads
    // as 0x0000C8 while RGB(0, 0, 200) as a COLORREF keeps blue in the high byte.
    EXPECT_EQ(bitmap.BitmapGetPixel(100, 60) & 0xFFFFFF, 0x0000C8u);
}

}  // namespace
}  // namespace vendaxo::skin::test
