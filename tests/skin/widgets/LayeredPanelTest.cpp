// The layered panel object: attaching as a plain panel or as a container and
// background source, detaching, its animated layers' timers, and its layer records.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/pictures/TestAnimationDelays.h"
#include "resources/pictures/TestAnimationNoDelays.h"
#include "resources/pictures/TestAnimationZeroDelays.h"
#include "skin/controls/lists/ContainerProc.h"
#include "skin/core/GlowText.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "skin/widgets/LayeredPanel.h"
#include "skin/widgets/NavigationBar.h"
#include "tests/skin/widgets/WidgetTestSupport.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

// Checks the LayeredPanel object apart from its pixels: attaching and detaching through the shared
// control table and window props, becoming a container and background source for child windows,
// animated layers driven by WM_TIMER, and the records of still, text and animated layers. Each
// animated layer owns a timer whose id is its index shifted left by 16. Tests tick a layer by
// sending that message synchronously and check a timer by killing it. Copies are checked for
// owning their layers while leaving the window, picture and timers to the original.
constexpr COLORREF kBackground = RGB(40, 80, 120);

WNDPROC ProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

base::Bytes Animation(const std::uint8_t* stored, std::size_t size) {
    return base::BytesOfConstant(stored, size);
}
base::Bytes DelayedAnimation() {
    return Animation(pictures::testAnimationDelaysGif, pictures::testAnimationDelaysGifSize);
}
base::Bytes ZeroDelayAnimation() {
    return Animation(pictures::testAnimationZeroDelaysGif,
                     pictures::testAnimationZeroDelaysGifSize);
}
base::Bytes UndelayedAnimation() {
    return Animation(pictures::testAnimationNoDelaysGif, pictures::testAnimationNoDelaysGifSize);
}

// Layer 1's id is 1 << 16, the value its timerId holds after it is added.
constexpr UINT_PTR LayerTimer(int index) {
    return static_cast<UINT_PTR>(index) << 16;
}

// Whether the window has a timer of that id; the timer does not survive the question.
bool TimerWasArmed(HWND window, UINT_PTR id) {
    // KillTimer succeeds only for a timer that exists, so a second check of the same id is false
    // unless something armed it again in between.
    return KillTimer(window, id) != FALSE;
}

// Sets childSkinningEnabled for the life of the object.
class ChildSkinning {
public:
    // The old value is saved first, so the destructor restores it even when an ASSERT leaves the
    // test early.
    explicit ChildSkinning(int value) : saved_(childSkinningEnabled) {
        childSkinningEnabled = value;
    }
    ~ChildSkinning() { childSkinningEnabled = saved_; }
    // Copying is deleted so that the saved value is restored by one object only.
    ChildSkinning(const ChildSkinning&) = delete;
    ChildSkinning& operator=(const ChildSkinning&) = delete;

private:
    int saved_;
};

class LayeredPanelTest : public vendaxo::test::GdiplusTest {
protected:
    // SendMessageA runs the whole subclass chain before returning, so the frame is drawn by the
    // time the next check runs.
    void Tick(int index) { SendMessageA(window_, WM_TIMER, LayerTimer(index), 0); }
    COLORREF PictureAt(int x, int y) { return PixelAt(panel_.GetPictureDc(), x, y); }

    SkinGlobalsScope globals_;
    SkinnedHost host_{400, 300, kBackground};
    HWND window_ = CreateChild(host_.window(), 10, 10, 100, 40);
    LayeredPanel panel_;
};

// Child skinning is on but the window has no children. The thunk sits in front of the original
// procedure, with no container procedure between them. The container and source props stay 0.
TEST_F(LayeredPanelTest, AWindowWithoutChildrenIsSubclassedButBecomesNoContainer) {
    const ChildSkinning skinning(1);
    const WNDPROC original = ProcedureOf(window_);
    const int index = panel_.Attach(window_);
    ASSERT_GE(index, 1);
    EXPECT_EQ(ProcedureOf(window_), controlTable.At(index)->windowProcThunk.Entry());
    EXPECT_EQ(PreviousProcedure(window_, prop::kWxkHProc), original);
    EXPECT_EQ(PreviousProcedure(window_, prop::kHwHProc), nullptr);
    EXPECT_EQ(ReadNumberProp(window_, prop::kWxkLbId), index);
    EXPECT_EQ(ReadNumberProp(window_, prop::kHwFuId), host_.index());
    EXPECT_EQ(ReadNumberProp(window_, prop::kWxkZpf), 0);
    EXPECT_EQ(ReadNumberProp(window_, prop::kMbZpf), 0);

    // Detach puts the original procedure back and frees the record.
    panel_.Detach();
    EXPECT_EQ(ProcedureOf(window_), original);
    EXPECT_EQ(controlTable.At(index)->free, 1);
    EXPECT_FALSE(panel_.IsAttached());
}

TEST_F(LayeredPanelTest, AWindowWithChildrenBecomesAContainerAndItsChildrensBackgroundSource) {
    const ChildSkinning skinning(1);
    // outer holds inner, which holds one more child, so both outer and inner have children when
    // they are attached.
    HWND outer = CreateChild(host_.window(), 150, 10, 200, 200);
    HWND inner = CreateChild(outer, 10, 10, 150, 150);
    CreateChild(inner, 5, 5, 40, 20);
    const WNDPROC original = ProcedureOf(outer);
    ASSERT_GE(panel_.Attach(outer), 1);
    LayeredPanel nested;
    ASSERT_GE(nested.Attach(inner), 1);

    // The chain: the panel's thunk, the container procedure, the window's own.
    EXPECT_EQ(PreviousProcedure(outer, prop::kWxkHProc), &ContainerProc);
    EXPECT_EQ(PreviousProcedure(outer, prop::kHwHProc), original);
    EXPECT_GE(FindContainerIndex(host_.index(), outer), 1);
    EXPECT_EQ(ReadNumberProp(outer, prop::kWxkZpf), 1);
    // outer has no source above it, so its prop is null, while inner's prop points at outer.
    EXPECT_EQ(ReadHandleProp<HWND>(outer, prop::kMbZpf), nullptr);
    EXPECT_EQ(ReadHandleProp<HWND>(inner, prop::kMbZpf), outer) << "the nearest source above";

    nested.Detach();
    panel_.Detach();
    // After both detach, the chain, the container entry and kHwHProc are all gone from outer.
    EXPECT_EQ(ProcedureOf(outer), original);
    EXPECT_EQ(FindContainerIndex(host_.index(), outer), 0);
    EXPECT_EQ(PreviousProcedure(outer, prop::kHwHProc), nullptr);
}

TEST_F(LayeredPanelTest, WithoutChildSkinningAWindowWithChildrenBecomesNoContainer) {
    // A window with a child, attached while child skinning is off.
    const ChildSkinning skinning(0);
    CreateChild(window_, 5, 5, 20, 20);
    ASSERT_GE(panel_.Attach(window_), 1);
    EXPECT_EQ(ReadNumberProp(window_, prop::kWxkZpf), 0);
    EXPECT_EQ(FindContainerIndex(host_.index(), window_), 0);
}

TEST_F(LayeredPanelTest, AttachingTwiceKeepsOneChainAndAHeldWindowIsRefused) {
    const WNDPROC original = ProcedureOf(window_);
    const int index = panel_.Attach(window_);
    // Attaching again through the same panel reuses its record and only updates the shape.
    // kWxkHProc still holding the original shows the thunk was not put in front of itself.
    EXPECT_EQ(panel_.Attach(window_, kRectanglePanel), index) << "its own record again";
    EXPECT_EQ(controlTable.Count(), 1);
    EXPECT_EQ(PreviousProcedure(window_, prop::kWxkHProc), original);
    EXPECT_EQ(panel_.Shape(), kRectanglePanel);
    LayeredPanel other;
    // Another panel or a navigation bar is refused with 0 and leaves the chain as it is.
    EXPECT_EQ(other.Attach(window_), 0);
    NavigationBar bar;
    EXPECT_EQ(bar.Attach(window_, 85, 85), 0);
    EXPECT_EQ(ProcedureOf(window_), controlTable.At(index)->windowProcThunk.Entry());
}

TEST_F(LayeredPanelTest, HoverAndLeaveRoutinesGetTheWindow) {
    ASSERT_GE(panel_.Attach(window_), 1);
    panel_.SetHoverHandler(RecordingRoutine<0>());
    panel_.SetLeaveHandler(RecordingRoutine<1>());
    // Each routine must be called exactly once, with the window handle as its only recorded
    // argument.
    SendMessageA(window_, WM_MOUSEHOVER, 0, 0);
    SendMessageA(window_, WM_MOUSELEAVE, 0, 0);
    const std::vector<LONG_PTR> once{reinterpret_cast<LONG_PTR>(window_)};
    EXPECT_EQ(RoutineCalls<0>(), once);
    EXPECT_EQ(RoutineCalls<1>(), once);
}

TEST_F(LayeredPanelTest, AReleasedPictureIsNeverLeftInWxkCj) {
    ASSERT_GE(panel_.Attach(window_), 1);
    PaintNow(window_);
    ASSERT_NE(panel_.GetPictureDc(), nullptr);
    // After a paint, kWxkCj holds the same DC the panel returns.
    EXPECT_EQ(ReadHandleProp<HDC>(window_, prop::kWxkCj), panel_.GetPictureDc());
    // Both Close and WM_DESTROY clear the prop, and WM_DESTROY also detaches the panel.
    panel_.Close();
    EXPECT_EQ(ReadProp(window_, prop::kWxkCj), 0);

    ASSERT_GE(panel_.Attach(window_), 1);
    PaintNow(window_);
    ASSERT_NE(ReadProp(window_, prop::kWxkCj), 0);
    SendMessageA(window_, WM_DESTROY, 0, 0);
    EXPECT_EQ(ReadProp(window_, prop::kWxkCj), 0);
    EXPECT_FALSE(panel_.IsAttached());
}

TEST_F(LayeredPanelTest, TicksDrawTheFramesInTurnAndWrapToTheFirst) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    // The animation has three 8-pixel-wide frames with delays of 5, 10 and 15. FrameDelayMs turns
    // these into 50, 100 and 150 ms.
    ASSERT_EQ(panel_.AddAnimatedLayer(DelayedAnimation(), 0, 0), 1);
    const AnimatedLayer& layer = *panel_.AnimatedLayerAt(1);
    EXPECT_EQ(layer.timerId, 1 << 16);
    EXPECT_EQ(layer.frameCount, 3);
    EXPECT_EQ(layer.delays, (std::vector<UINT>{5, 10, 15}));
    EXPECT_EQ(layer.width, 8);
    PaintNow(window_);
    EXPECT_EQ(PictureAt(4, 4), RGB(255, 0, 0)) << "a full repaint shows the current frame";
    // Each tick draws the current frame and then advances it, so the ticks after the paint show
    // red, green and blue, and frame 3 wraps back to 1.
    for (COLORREF frame : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
        Tick(1);
        EXPECT_EQ(PictureAt(4, 4), frame);
    }
    EXPECT_EQ(layer.currentFrame, 1) << "after the last frame comes the first";
    EXPECT_EQ(PixelAt(panel_.GetBaseDc(), 4, 4), kBackground) << "frames stay out of the base";
    PaintNow(window_);
    // A paint without a tick draws the frame last shown rather than advancing.
    EXPECT_EQ(PictureAt(4, 4), RGB(0, 0, 255)) << "a plain paint keeps the frame last drawn";
    Tick(1);
    EXPECT_EQ(PictureAt(4, 4), RGB(255, 0, 0));
    // Every tick arms the layer's timer again.
    EXPECT_TRUE(TimerWasArmed(window_, LayerTimer(1)));
}

TEST_F(LayeredPanelTest, ZeroDelaysTickEvery70MsAndAPictureWithoutDelaysKeepsTicking) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    // A delay of 0 is stored as 7, that is 70 ms.
    ASSERT_EQ(panel_.AddAnimatedLayer(ZeroDelayAnimation(), 0, 0), 1);
    EXPECT_EQ(panel_.AnimatedLayerAt(1)->delays, (std::vector<UINT>{7, 7, 7}));

    // Added at x 20, so its frame is read at column 24.
    ASSERT_EQ(panel_.AddAnimatedLayer(UndelayedAnimation(), 20, 0), 2);
    const AnimatedLayer& undelayed = *panel_.AnimatedLayerAt(2);
    EXPECT_EQ(undelayed.frameCount, 3);
    // Fewer delays than frames: each later frame takes the last delay there is.
    ASSERT_FALSE(undelayed.delays.empty());
    EXPECT_EQ(undelayed.delays.front(), 7u);
    PaintNow(window_);
    // Each tick draws the next frame and arms timer 2 again; TimerWasArmed kills it each time, so
    // a later true proves a fresh arming.
    for (COLORREF frame : {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)}) {
        Tick(2);
        EXPECT_EQ(PictureAt(24, 4), frame);
        EXPECT_TRUE(TimerWasArmed(window_, LayerTimer(2)));
    }
}

TEST_F(LayeredPanelTest, HidingKillsTheTimersAndShowingArmsTheRunningOnesAgain) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(panel_.AddAnimatedLayer(DelayedAnimation(), 10 * i, 0), i + 1);
    }
    PaintNow(window_);
    // Layer 2 is paused and layer 3 freed before the window is hidden.
    panel_.PauseAnimation(2);
    panel_.RemoveAnimatedLayer(3);
    SendMessageA(window_, WM_SHOWWINDOW, FALSE, 0);
    // Hiding kills every layer's timer, including the running layer 1.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(TimerWasArmed(window_, LayerTimer(i))) << i;
    }
    SendMessageA(window_, WM_SHOWWINDOW, TRUE, 0);
    // Showing arms only the running layer, not the paused or the freed one.
    EXPECT_TRUE(TimerWasArmed(window_, LayerTimer(1)));
    EXPECT_FALSE(TimerWasArmed(window_, LayerTimer(2))) << "paused";
    EXPECT_FALSE(TimerWasArmed(window_, LayerTimer(3))) << "free";
}

TEST_F(LayeredPanelTest, ATickUnderAHiddenParentDrawsNothingAndArmsNoTimer) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    panel_.AddAnimatedLayer(DelayedAnimation(), 0, 0);
    PaintNow(window_);
    // One tick while visible draws red and arms timer 1.
    Tick(1);
    ASSERT_EQ(PictureAt(4, 4), RGB(255, 0, 0));
    ShowWindow(host_.window(), SW_HIDE);
    // With the host hidden, a tick leaves the red frame in place, and afterwards timer 1 is not
    // armed.
    Tick(1);
    EXPECT_EQ(PictureAt(4, 4), RGB(255, 0, 0));
    EXPECT_FALSE(TimerWasArmed(window_, LayerTimer(1)));
}

TEST(FrameDelayTest, AFrameWithoutADelayOfItsOwnTakesTheLastOne) {
    AnimatedLayer layer;
    layer.delays = {5, 10, 15};
    // Frame n takes delays[n − 1] × 10 ms: 5 gives 50 and 15 gives 150.
    EXPECT_EQ(FrameDelayMs(layer, 1), 50u);
    EXPECT_EQ(FrameDelayMs(layer, 3), 150u);
    layer.delays = {7};
    // Frame 3 is past a one-entry list, so it takes the last entry, 7, giving 70. An empty list
    // also gives 70.
    EXPECT_EQ(FrameDelayMs(layer, 3), 70u);
    layer.delays.clear();
    EXPECT_EQ(FrameDelayMs(layer, 1), 70u);
}

TEST_F(LayeredPanelTest, TimersThatAreNotTheLayersOwnAreLeftAlone) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    panel_.AddAnimatedLayer(DelayedAnimation(), 0, 0);
    // The layer is freed but its id is still sent below.
    panel_.RemoveAnimatedLayer(1);
    PaintNow(window_);
    SendMessageA(window_, WM_TIMER, LayerTimer(1), 0);
    EXPECT_EQ(PictureAt(4, 4), kBackground) << "a free layer draws no frame";
    // The ids are an unrelated 7, layer 1's id with low bits set, the id of a layer that does not
    // exist and the freed layer's id. Each is armed with a 10-second timeout and then sent, and
    // must still be armed afterwards, so the handler does not kill timers it does not own.
    const UINT_PTR foreign[] = {7, LayerTimer(1) | 5, LayerTimer(2), LayerTimer(1)};
    for (UINT_PTR id : foreign) {
        SetTimer(window_, id, 10000, nullptr);
        SendMessageA(window_, WM_TIMER, id, 0);
        EXPECT_TRUE(TimerWasArmed(window_, id)) << std::hex << id;
    }
}

TEST_F(LayeredPanelTest, AnimatedLayerRecordsAreReusedAndIndexesChecked) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    // Empty bytes are refused with −1.
    EXPECT_EQ(panel_.AddAnimatedLayer({}, 0, 0), -1);
    EXPECT_EQ(panel_.AddAnimatedLayer(DelayedAnimation(), 0, 0, {}, {}, 4), 1)
        << "an index on an empty list adds layer 1";
    panel_.AddAnimatedLayer(DelayedAnimation(), 10, 0);
    panel_.AddAnimatedLayer(DelayedAnimation(), 20, 0);
    // Three layers exist, so index 4 is past the end and refused.
    EXPECT_EQ(panel_.AddAnimatedLayer(DelayedAnimation(), 0, 0, {}, {}, 4), -1);
    EXPECT_TRUE(panel_.RemoveAnimatedLayer(2));
    // The freed slot 2 is reused for the next add, and its timer id follows the slot: 2 << 16.
    EXPECT_EQ(panel_.AddAnimatedLayer(DelayedAnimation(), 30, 0, 16, 16), 2);
    EXPECT_EQ(panel_.AnimatedLayerAt(2)->timerId, 2 << 16);
    EXPECT_EQ(panel_.AnimatedLayerAt(2)->width, 16);
    // Giving index 2 replaces that record's animation, and the 16-pixel width set before is kept.
    EXPECT_EQ(panel_.AddAnimatedLayer(ZeroDelayAnimation(), 0, 0, {}, {}, 2), 2);
    EXPECT_EQ(panel_.AnimatedLayerAt(2)->width, 16) << "a replaced record keeps its size";
    EXPECT_FALSE(panel_.RemoveAnimatedLayer(4));
    // Removing all layers empties the list and kills timer 1.
    panel_.RemoveAnimatedLayers();
    EXPECT_EQ(panel_.AnimatedLayerCount(), 0);
    EXPECT_FALSE(TimerWasArmed(window_, LayerTimer(1)));
}

TEST_F(LayeredPanelTest, MovingAnAnimatedLayerKeepsAPausedOnePaused) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    panel_.AddAnimatedLayer(DelayedAnimation(), 0, 0);
    panel_.AddAnimatedLayer(DelayedAnimation(), 20, 0);
    PaintNow(window_);
    EXPECT_TRUE(panel_.PauseAnimation(2));
    EXPECT_FALSE(panel_.ResumeAnimation(1)) << "layer 1 is not paused";
    // Moves only layer 2's x; arguments left as nullopt are kept, and the layer stays paused.
    EXPECT_TRUE(panel_.SetAnimatedLayerRect(30, std::nullopt, std::nullopt, std::nullopt, 2));
    EXPECT_EQ(panel_.AnimatedLayerAt(2)->paused, 1);
    EXPECT_EQ(panel_.AnimatedLayerAt(2)->x, 30);
    // With no index given, the move applies to layer 1, which keeps running.
    EXPECT_TRUE(panel_.SetAnimatedLayerRect(std::nullopt, 10));
    EXPECT_EQ(panel_.AnimatedLayerAt(1)->paused, 0);
    EXPECT_EQ(panel_.AnimatedLayerAt(1)->y, 10);
    EXPECT_TRUE(TimerWasArmed(window_, LayerTimer(1)));
    EXPECT_FALSE(TimerWasArmed(window_, LayerTimer(2)));
    // There is no layer 3, so the call is refused.
    EXPECT_FALSE(panel_.SetAnimatedLayerRect(0, 0, 0, 0, 3));
}

TEST_F(LayeredPanelTest, SettersKeepWhatIsNotGiven) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    // Gradient colours default to white, and the first alpha to 120.
    EXPECT_TRUE(panel_.SetGradient(2));
    EXPECT_EQ(panel_.GradientMode(), 2);
    EXPECT_EQ(panel_.GradientColour1(), 0xFFFFFFu);
    EXPECT_EQ(panel_.GradientColour2(), 0xFFFFFFu);
    EXPECT_EQ(panel_.GradientAlpha1(), 120);
    // 300 is stored as 44, that is 300 − 256. The second alpha keeps its 120.
    EXPECT_TRUE(panel_.SetGradient(std::nullopt, std::nullopt, 300));
    EXPECT_EQ(panel_.GradientAlpha1(), 44);
    EXPECT_EQ(panel_.GradientAlpha2(), 120);

    NinePartImage skin;
    // An empty skin image and a non-rounded panel are both refused, and no skin image is kept.
    EXPECT_FALSE(panel_.SetSkinImage(skin)) << "no picture";
    ASSERT_TRUE(skin.Load(SolidPng(12, 12, 0xFF00FF00)));
    EXPECT_FALSE(panel_.SetSkinImage(skin)) << "not a rounded panel";
    EXPECT_FALSE(panel_.HasSkinImage());
}

TEST_F(LayeredPanelTest, StillAndTextLayersKeepTheirRecords) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    EXPECT_EQ(panel_.GetTextLayerText(), "");
    // Empty bytes add no still layer and return 0.
    EXPECT_EQ(panel_.AddImageLayer({}, 0, 0), 0);
    EXPECT_EQ(panel_.AddImageLayer(SolidPng(12, 8, 0xFFFF0000), 3, 4), 1);
    EXPECT_EQ(panel_.GetImageLayerWidth(1), 12);
    EXPECT_EQ(panel_.GetImageLayerHeight(1), 8);
    // A new picture keeps the layer's 12 x 8 size and its x of 3.
    EXPECT_TRUE(panel_.UpdateImageLayer(1, SolidPng(30, 30, 0xFF00FF00)));
    EXPECT_EQ(panel_.GetImageLayerWidth(1), 12) << "a new picture keeps the size";
    EXPECT_EQ(panel_.GetImageLayerX(1), 3);
    EXPECT_FALSE(panel_.UpdateImageLayer(2));
    // The getters read 0 for a missing index.
    EXPECT_EQ(panel_.GetImageLayerX(2), 0);

    const std::string text = "Text";
    // The text layer takes the default font at size 12 and colour 0, and its width is the measured
    // text width. Its bottom of 17 is 5 more than the font size, as is the 25 checked after
    // resizing.
    EXPECT_EQ(panel_.AddTextLayer(text), 1);
    // This reference is read after each update, so UpdateTextLayer must change the record in
    // place.
    const TextLayer& layer = *panel_.TextLayerAt(1);
    const int measured = MeasureTextWidth(text, kDefaultFontName, 12, 0);
    EXPECT_EQ(layer.fontName, kDefaultFontName);
    EXPECT_EQ(layer.fontSize, 12);
    EXPECT_EQ(layer.colour, 0u);
    EXPECT_EQ(layer.rect.left, 0);
    EXPECT_EQ(layer.rect.right, measured);
    EXPECT_EQ(layer.rect.bottom, 17);
    EXPECT_EQ(layer.wrap, 1);
    EXPECT_EQ(layer.trimming, 0);
    EXPECT_EQ(panel_.GetTextLayerText(), text);

    TextLayerUpdate update;
    update.colour = RGB(255, 0, 0);
    update.width = 100;
    EXPECT_TRUE(panel_.UpdateTextLayer(1, update));
    EXPECT_EQ(layer.rect.right, 100);
    // A fresh update gives only the size, so the text and colour stay, while the width is measured
    // again.
    update = TextLayerUpdate();
    update.fontSize = 20;
    EXPECT_TRUE(panel_.UpdateTextLayer(1, update));
    EXPECT_EQ(layer.text, text);
    EXPECT_EQ(layer.colour, RGB(255, 0, 0));
    EXPECT_EQ(layer.rect.right, MeasureTextWidth(text, kDefaultFontName, 20, 0))
        << "measured again";
    EXPECT_EQ(layer.rect.bottom, 25);
    EXPECT_FALSE(panel_.UpdateTextLayer(2, update));
}

TEST_F(LayeredPanelTest, ACopyHasItsOwnLayersAndLeavesTheWindowToTheOriginal) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    panel_.AddImageLayer(SolidPng(4, 4, 0xFFFF0000), 0, 0);
    panel_.AddAnimatedLayer(DelayedAnimation(), 10, 0);
    PaintNow(window_);
    {
        // The copy is destroyed at the end of this block.
        const std::unique_ptr<LayeredPanel> copy = panel_.Copy();
        EXPECT_EQ(copy->ImageLayerCount(), 1);
        EXPECT_EQ(copy->AnimatedLayerAt(1)->frameCount, 3);
        EXPECT_EQ(copy->GetControlIndex(), panel_.GetControlIndex());
        EXPECT_EQ(copy->GetPictureDc(), nullptr) << "the picture has one owner";
    }
    // Destroying the copy leaves the original attached, its thunk in place and layer 1's timer
    // armed.
    EXPECT_TRUE(panel_.IsAttached());
    EXPECT_EQ(ProcedureOf(window_),
              controlTable.At(panel_.GetControlIndex())->windowProcThunk.Entry());
    EXPECT_TRUE(TimerWasArmed(window_, LayerTimer(1)));
}

}  // namespace
}  // namespace vendaxo::skin::test
