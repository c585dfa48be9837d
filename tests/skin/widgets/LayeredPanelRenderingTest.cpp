// Painting a layered panel: the content rectangle and the placements of its background
// picture, glow, dividers, gradients, border and skin image, the order of the layers,
// its picture as its children's background, and repairs of single rectangles.
#include <windows.h>

#include <gtest/gtest.h>

#include "resources/pictures/TestAnimationDelays.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/SkinState.h"
#include "skin/widgets/LayeredPanel.h"
#include "skin/widgets/PanelGeometry.h"
#include "tests/skin/widgets/WidgetTestSupport.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

// Checks where a layered panel puts its content and pictures and how it paints them. The two
// geometry tests call ContentRectangle and PlaceBackgroundPicture directly with fixed numbers. The
// rendering tests attach a LayeredPanel to a 100 x 40 child of a host filled with kBackground,
// paint it, and read pixels back from the panel's picture DC. They check layer order, a child's
// composed background and the repair after a still layer moves by comparing those pixels with
// kBackground and with solid layer colours.
constexpr COLORREF kBackground = RGB(40, 80, 120);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// A 100 x 40 panel with a 6-pixel band. With all four edges the band comes off each side, so width
// 100 − 2·6 = 88 and height 40 − 2·6 = 28. A top edge alone moves y to 6 and leaves height 34. A
// skin image ignores the edges. Top and bottom together expect an all-zero rectangle.
TEST(PanelGeometryTest, TheContentRectangleLeavesOutTheGlowBand) {
    const struct {
        bool skinImage;
        int edges;
        PanelContent expected;
    } cases[] = {
        {true, kGlowAll, {0, 0, 100, 40}},     {false, 0, {0, 0, 100, 40}},
        {false, kGlowAll, {6, 6, 88, 28}},     {false, kGlowTop, {0, 6, 100, 34}},
        {false, kGlowBottom, {0, 0, 100, 34}}, {false, kGlowLeft, {6, 0, 94, 40}},
        {false, kGlowRight, {0, 0, 94, 40}},   {false, kGlowTop | kGlowBottom, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const PanelContent content = ContentRectangle(100, 40, c.skinImage, c.edges, 6);
        // The edge mask is streamed with each check so that a failure names its case.
        EXPECT_EQ(content.x, c.expected.x) << c.edges;
        EXPECT_EQ(content.y, c.expected.y) << c.edges;
        EXPECT_EQ(content.width, c.expected.width) << c.edges;
        EXPECT_EQ(content.height, c.expected.height) << c.edges;
    }
}

// The content is the all-edges rectangle from above and the picture is iw x 10. Mode 1 aligns
// right: 6 + 88 − 20 = 74, but a 100-wide picture stays at the content's x of 6. Modes 7 and 9
// centre across including the origin: 6 + (88 − 20)/2 = 40. Mode 5 sits at the bottom: 6 + 28 − 10
// = 24. Modes 3 and 4 fill the content. Mode 11 lands where mode 0 does.
TEST(PanelGeometryTest, EachPlacementPutsThePictureWhereItSays) {
    const PanelContent content{6, 6, 88, 28};
    const struct {
        int mode;
        float iw;
        Gdiplus::RectF expected;
    } cases[] = {
        {0, 20, {6, 6, 20, 10}},   {1, 20, {74, 6, 20, 10}},  {1, 100, {6, 6, 100, 10}},
        {2, 20, {34, 9, 20, 10}},  {3, 20, {6, 6, 88, 28}},   {4, 20, {6, 6, 88, 28}},
        {5, 20, {6, 24, 20, 10}},  {6, 20, {74, 24, 20, 10}}, {7, 20, {40, 24, 20, 10}},
        {8, 20, {74, 15, 20, 10}}, {9, 20, {40, 6, 20, 10}},  {10, 20, {6, 15, 20, 10}},
        {11, 20, {6, 6, 20, 10}},
    };
    for (const auto& c : cases) {
        const Gdiplus::RectF place = PlaceBackgroundPicture(c.mode, content, c.iw, 10);
        EXPECT_FLOAT_EQ(place.X, c.expected.X) << c.mode;
        EXPECT_FLOAT_EQ(place.Y, c.expected.Y) << c.mode;
        EXPECT_FLOAT_EQ(place.Width, c.expected.Width) << c.mode;
        EXPECT_FLOAT_EQ(place.Height, c.expected.Height) << c.mode;
    }
    // Centred on the content's size without its origin: a top glow band shifts it up.
    const Gdiplus::RectF centred =
        PlaceBackgroundPicture(2, ContentRectangle(100, 50, false, kGlowTop, 6), 20, 20);
    // The content is {0, 6, 100, 44}, so x = (100 − 20)/2 = 40 and y = (44 − 20)/2 = 12, not 6 +
    // 12 = 18.
    EXPECT_FLOAT_EQ(centred.X, 40);
    EXPECT_FLOAT_EQ(centred.Y, 12);
}

// Members are built in declaration order, so the host exists before the 100 x 40 child at (10, 10)
// is created in it. At reads the panel's picture DC, not the screen. Repaint rebuilds the picture
// with Redraw before painting, which the tests need after changing a setting.
class PanelRenderingTest : public vendaxo::test::GdiplusTest {
protected:
    COLORREF At(int x, int y) { return PixelAt(panel_.GetPictureDc(), x, y); }
    void Repaint() {
        panel_.Redraw();
        PaintNow(window_);
    }

    SkinGlobalsScope globals_;
    SkinnedHost host_{400, 300, kBackground};
    HWND window_ = CreateChild(host_.window(), 10, 10, 100, 40);
    LayeredPanel panel_;
};

// The panel is attached with its default shape and a 6-pixel red glow on all edges.
TEST_F(PanelRenderingTest, AllFourEdgesGlowInAFrameAroundTheContent) {
    ASSERT_GE(panel_.Attach(window_), 1);
    panel_.SetGlow(kGlowAll, 6, kRed, 255);
    PaintNow(window_);
    // The glow fades out towards the panel's outline.
    EXPECT_GT(GetRValue(At(5, 20)), GetRValue(kBackground) + 10) << "left band";
    EXPECT_GT(GetRValue(At(5, 20)), GetRValue(At(1, 20)));
    EXPECT_GT(GetRValue(At(50, 3)), GetRValue(kBackground) + 20) << "top band";
    // Column 7 lies just past the 6-pixel band, so the glow stops at the inner outline.
    EXPECT_EQ(At(50, 20), kBackground) << "the content";
    EXPECT_EQ(At(7, 20), kBackground) << "inside the inner outline";

    // Two opposite edges match the all-zero content case of the geometry test, and no band is
    // drawn at all.
    panel_.SetGlow(kGlowTop | kGlowBottom, 6, kRed, 255);
    PaintNow(window_);
    EXPECT_EQ(At(50, 3), kBackground) << "two edges draw no glow";
    EXPECT_EQ(At(3, 20), kBackground);
}

TEST_F(PanelRenderingTest, AnEllipseGlowsInARing) {
    // With an elliptical shape the glow follows the curve, and the corner pixel lies outside the
    // ellipse.
    ASSERT_GE(panel_.Attach(window_, kEllipsePanel), 1);
    panel_.SetGlow(kGlowAll, 6, kRed, 255);
    PaintNow(window_);
    EXPECT_GT(GetRValue(At(5, 20)), GetRValue(kBackground) + 10);
    EXPECT_EQ(At(1, 1), kBackground) << "outside the ellipse";
    EXPECT_EQ(At(50, 20), kBackground);
}

TEST_F(PanelRenderingTest, ADividerPanelDrawsItsTwoLinesAndNothingOutsideItsBand) {
    // A 10 x 10 red picture. Each case names the pixel of the dark line, the light line beside it,
    // one inside the band and one just outside it.
    const base::Bytes picture = SolidPng(10, 10, 0xFFFF0000);
    const struct {
        int shape;
        POINT dark;
        POINT light;
        POINT inBand;
        POINT outsideBand;
    } cases[] = {{kHorizontalDivider, {50, 20}, {50, 19}, {50, 18}, {50, 16}},
                 {kVerticalDivider, {50, 20}, {49, 20}, {48, 20}, {46, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shape);
        // The same window is attached again for each case; the Detach at the end of the loop makes
        // that possible.
        ASSERT_GE(panel_.Attach(window_, c.shape, 0, 1, kBlue, picture, 3), 1);
        PaintNow(window_);
        const COLORREF dark = At(c.dark.x, c.dark.y);
        EXPECT_GT(GetBValue(dark), GetBValue(kBackground));
        EXPECT_LT(GetRValue(dark), GetRValue(kBackground));
        EXPECT_GT(Brightness(At(c.light.x, c.light.y)), Brightness(kBackground));
        EXPECT_EQ(At(10, 5), kBackground) << "neither picture nor border";
        EXPECT_EQ(At(0, 0), kBackground);

        // A solid green gradient shows exactly which pixels belong to the band.
        panel_.SetGradient(1, kGreen, 255, kGreen, 255);
        Repaint();
        EXPECT_EQ(At(c.inBand.x, c.inBand.y), kGreen) << "the gradient fills the band";
        EXPECT_EQ(At(c.outsideBand.x, c.outsideBand.y), kBackground);
        panel_.Detach();
    }
}

// Mode 1 runs top to bottom, 2 bottom to top, 3 left to right and 4 right to left. Mode 5 runs
// from both side edges to the middle, and mode 6 from both top and bottom to the middle. That is
// why modes 5 and 6 each have two cases.
TEST_F(PanelRenderingTest, EachGradientModeRunsItsWay) {
    // The first colour (red) at `first`, more of the second (blue) at `towardsSecond`.
    const struct {
        int mode;
        POINT first;
        POINT towardsSecond;
    } cases[] = {{1, {50, 1}, {50, 38}}, {2, {50, 38}, {50, 1}}, {3, {1, 20}, {98, 20}},
                 {4, {98, 20}, {1, 20}}, {5, {1, 20}, {50, 20}}, {5, {98, 20}, {50, 20}},
                 {6, {50, 1}, {50, 20}}, {6, {50, 38}, {50, 20}}};
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        panel_.SetGradient(c.mode, kRed, 255, kBlue, 255);
        Repaint();
        const COLORREF first = At(c.first.x, c.first.y);
        EXPECT_GT(GetRValue(first), GetBValue(first));
        // Blue must rise by more than 50 from the first point to the second, so a flat fill of
        // either colour fails.
        EXPECT_GT(GetBValue(At(c.towardsSecond.x, c.towardsSecond.y)), GetBValue(first) + 50);
    }
}

TEST_F(PanelRenderingTest, TheBorderIsADarkOutlineWithALightOneInside) {
    // A rectangle with a 1-pixel border and no glow.
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel, 0, 1), 1);
    PaintNow(window_);
    // Columns 0 and 99 must be darker than the background, and columns 1 and 98 lighter.
    EXPECT_LT(Brightness(At(0, 20)), Brightness(kBackground));
    EXPECT_LT(Brightness(At(99, 20)), Brightness(kBackground));
    EXPECT_GT(Brightness(At(1, 20)), Brightness(kBackground));
    EXPECT_GT(Brightness(At(98, 20)), Brightness(kBackground));
    EXPECT_EQ(At(10, 20), kBackground);
}

TEST_F(PanelRenderingTest, ASkinImageTakesThePlaceOfGlowAndBorderOverTheWholeClientArea) {
    NinePartImage skin;
    // A solid green 12 x 12 skin image and a 40 x 30 blue picture in placement mode 0, on a
    // rounded panel with all edges glowing.
    ASSERT_TRUE(skin.Load(SolidPng(12, 12, 0xFF00FF00)));
    const base::Bytes picture = SolidPng(40, 30, 0xFF0000FF);
    ASSERT_GE(panel_.Attach(window_, kRoundedPanel, kGlowAll, 1, 0, picture, 0, skin), 1);
    panel_.SetGlow(kGlowAll, 6, kRed, 255);
    PaintNow(window_);
    EXPECT_TRUE(panel_.HasSkinImage());
    // (5, 5) is in the rounded corner, so green there shows that the skin image is not clipped to
    // the shape.
    EXPECT_EQ(At(5, 5), kGreen) << "the skin image is drawn unclipped";
    // Blue at column 3 shows the picture is not moved in by the 6-pixel glow band.
    EXPECT_EQ(At(3, 20), kBlue) << "the picture starts at the client's corner";
    // Column 60 is past the 40-pixel picture, so glow or border would show there if either were
    // drawn.
    EXPECT_EQ(At(60, 20), kBackground) << "no glow";
    EXPECT_EQ(At(99, 20), kBackground) << "no border";
}

TEST_F(PanelRenderingTest, TextLiesOverStillPicturesAndAnimationFramesOverBoth) {
    // A blue 20 x 20 still picture at (10, 10), the text "WWWW" at 20 points over it, and an
    // animation at (15, 15).
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    panel_.AddImageLayer(SolidPng(20, 20, 0xFF0000FF), 10, 10);
    TextLayerOptions text;
    text.x = 10;
    text.y = 10;
    text.width = 60;
    text.height = 25;
    text.fontSize = 20;
    panel_.AddTextLayer("WWWW", text);
    panel_.AddAnimatedLayer(base::BytesOfConstant(pictures::testAnimationDelaysGif,
                                                  pictures::testAnimationDelaysGifSize),
                            15, 15);
    PaintNow(window_);
    // Scans the blue square from 10 to 29 on each axis. The 8 x 8 frame at (15, 15) must stay red
    // throughout. Elsewhere a pixel that is neither the picture's blue nor mostly blue can only
    // come from text drawn over the picture.
    int textOverPicture = 0;
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 30; ++x) {
            const bool inFrame = x >= 15 && x < 23 && y >= 15 && y < 23;
            if (inFrame) {
                EXPECT_EQ(At(x, y), kRed) << x << "," << y;
            } else if (At(x, y) != kBlue && GetBValue(At(x, y)) < 128) {
                ++textOverPicture;
            }
        }
    }
    EXPECT_GT(textOverPicture, 0);
}

TEST_F(PanelRenderingTest, AChildsBackgroundIsThePanelsPictureAtItsPlace) {
    // Child skinning is on only while the child is created and the panel attached, so Attach finds
    // a child. The saved value is put back before any check can return early.
    const int saved = childSkinningEnabled;
    childSkinningEnabled = 1;
    HWND child = CreateChild(window_, 20, 5, 30, 10);
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    childSkinningEnabled = saved;
    // A horizontal red-to-blue gradient gives each column of the 30 x 10 child a different colour.
    panel_.SetGradient(3, kRed, 255, kBlue, 255);
    Repaint();
    const PooledMemoryDc background = ComposeControlBackground(child, {0, 0, 30, 10});
    ASSERT_TRUE(background);
    // Child pixel (x, y) must equal panel pixel (20 + x, 5 + y), the child's offset inside the
    // panel.
    for (auto [x, y] : {std::pair{0, 0}, {29, 0}, {15, 5}, {29, 9}}) {
        EXPECT_EQ(PixelAt(background.get(), x, y), At(20 + x, 5 + y)) << x << "," << y;
    }
    // The child's left and right ends differ, so the composed background is not a single colour.
    EXPECT_NE(PixelAt(background.get(), 0, 0), PixelAt(background.get(), 29, 0));
}

TEST_F(PanelRenderingTest, MovingAStillLayerRepairsItsOldRectangleWithTheBackgroundPicture) {
    // A green 10 x 10 background picture stretched over the content (mode 3), then a
    // default-colour top-to-bottom gradient over it.
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel, 0, 0, 0, SolidPng(10, 10, 0xFF00FF00), 3), 1);
    panel_.SetGradient(1);
    panel_.AddImageLayer(SolidPng(10, 10, 0xFFFF0000), 10, 10);
    Repaint();
    ASSERT_EQ(At(15, 15), kRed);
    ASSERT_NE(At(40, 15), kGreen) << "the gradient lies over the picture";
    // Moves still layer 1 from (10, 10) to (50, 10).
    panel_.UpdateImageLayer(1, std::nullopt, 50, 10);
    // The old rectangle is repaired with the background picture alone, without the gradient that
    // covered it before.
    EXPECT_EQ(At(15, 15), kGreen) << "only the background picture comes back";
    EXPECT_EQ(At(55, 15), kRed);
    // A still layer is drawn into the base DC as well, unlike animation frames.
    EXPECT_EQ(PixelAt(panel_.GetBaseDc(), 55, 15), kRed);
}

TEST_F(PanelRenderingTest, AStillLayerShowsAtOnceOnlyWhenAskedTo) {
    ASSERT_GE(panel_.Attach(window_, kRectanglePanel), 1);
    PaintNow(window_);
    // Without the last argument the layer only goes into the records and nothing is shown until a
    // redraw.
    panel_.AddImageLayer(SolidPng(10, 10, 0xFFFF0000), 10, 10);
    EXPECT_EQ(At(15, 15), kBackground);
    // The trailing true draws this layer at once.
    panel_.AddImageLayer(SolidPng(10, 10, 0xFF00FF00), 30, 10, std::nullopt, std::nullopt, true);
    EXPECT_EQ(At(35, 15), kGreen);
    EXPECT_TRUE(panel_.RedrawImageLayer(1));
    EXPECT_EQ(At(15, 15), kRed);
    // Only two layers exist, so index 3 is refused.
    EXPECT_FALSE(panel_.RedrawImageLayer(3));
}

}  // namespace
}  // namespace vendaxo::skin::test
