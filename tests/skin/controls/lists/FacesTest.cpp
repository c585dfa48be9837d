// Container faces: the tab outlines and the tab control's body, the group box's frame
// and caption, a framed panel's outlines and the size a face was painted at.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <vector>

#include "base/Text.h"
#include "gdiplus/Paths.h"
#include "skin/controls/lists/ContainerFaces.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/TabControlPainter.h"
#include "skin/controls/lists/TabPaths.h"
#include "skin/core/BackgroundComposition.h"
#include "skin/core/GlowText.h"
#include "skin/core/MemoryDcPool.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"
#include "tests/support/GdiObjectCount.h"

namespace vendaxo::skin::test {
namespace {

// Checks the geometry helpers first, tab path builders, TabSideOf, TabBodyAndJunction and
// GroupBoxCaptionX, against worked coordinates, then paints real faces into a composed background
// or the host's cache and reads pixels back. PointsOf copies a path's points out so HasInOrder can
// look for expected corners in sequence with a tolerance of 0.01, stepping over any points in
// between. Pixel checks mostly compare colour sums with kFrameColour, the colour of the background
// picture, because outlines show as darker or lighter than it rather than as one fixed colour.
std::vector<Gdiplus::PointF> PointsOf(const gdiplus::GraphicsPathWrapper& path) {
    std::vector<Gdiplus::PointF> points;
    path.GetPathPoints(points);
    return points;
}

// Whether `expected` appear in order among the path's points.
bool HasInOrder(const std::vector<Gdiplus::PointF>& points,
                const std::vector<Gdiplus::PointF>& expected) {
    // next counts expected points matched so far; a point can only match the next expected one,
    // and unmatched points in between are skipped, so points {a, x, b} hold {a, b} but not {b, a}.
    size_t next = 0;
    for (const Gdiplus::PointF& point : points) {
        if (next < expected.size() && std::abs(point.X - expected[next].X) < 0.01f &&
            std::abs(point.Y - expected[next].Y) < 0.01f) {
            ++next;
        }
    }
    return next == expected.size();
}

class TabPathTest : public vendaxo::test::GdiplusTest {};

TEST_F(TabPathTest, TopAndLeftTabsHaveTheirFigures) {
    gdiplus::GraphicsPathWrapper top;
    top.CreatePath();
    // A tab at x 10, y 20, 100 wide and 30 high with radius 5 runs from the bottom-left (10,50) up
    // to (10,25), turns through (10,22.5) and (12.5,20) to (15,20), crosses to the mirrored corner
    // at 110, and comes back down to (110,50), leaving the bottom open.
    EXPECT_TRUE(AddTabPathTop(top, 10, 20, 100, 30, 5));
    const std::vector<Gdiplus::PointF> topPoints = PointsOf(top);
    EXPECT_TRUE(HasInOrder(topPoints, {{10, 50},
                                       {10, 25},
                                       {10, 22.5f},
                                       {12.5f, 20},
                                       {15, 20},
                                       {105, 20},
                                       {107.5f, 20},
                                       {110, 22.5f},
                                       {110, 25},
                                       {110, 50}}));
    EXPECT_FLOAT_EQ(topPoints.front().X, 10);
    EXPECT_FLOAT_EQ(topPoints.front().Y, 50);
    EXPECT_FLOAT_EQ(topPoints.back().Y, 50);

    gdiplus::GraphicsPathWrapper left;
    left.CreatePath();
    // A 60 by 20 tab on the left side gives six points and leaves its right side, x 60, open.
    EXPECT_TRUE(AddTabPathLeft(left, 0, 0, 60, 20, 5));
    const std::vector<Gdiplus::PointF> leftPoints = PointsOf(left);
    ASSERT_EQ(leftPoints.size(), 6u);
    const Gdiplus::PointF expected[] = {{60, 0},    {2.5f, 0},  {0, 2.5f},
                                        {0, 17.5f}, {2.5f, 20}, {60, 20}};
    for (size_t n = 0; n < 6; ++n) {
        EXPECT_FLOAT_EQ(leftPoints[n].X, expected[n].X) << n;
        EXPECT_FLOAT_EQ(leftPoints[n].Y, expected[n].Y) << n;
    }
    // Each builder starts a figure of its own: the open side stays open.
    EXPECT_TRUE(AddTabPathBottom(left, 0, 30, 60, 20, 5));
    base::Bytes types;
    // Both figures have six points, so index 6 is the bottom tab's first point and must start a
    // new figure, while index 5, the left tab's last point, must carry no close flag.
    left.GetPathTypes(types);
    ASSERT_EQ(types.size(), 12u);
    EXPECT_EQ(types[6] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeStart);
    EXPECT_EQ(types[5] & Gdiplus::PathPointTypeCloseSubpath, 0);
}

TEST(TabFrameTest, TheSideComesFromTheStyleAndTheBodyLeavesRoomForTheRows) {
    // TCS_VERTICAL together with TCS_BOTTOM puts the tabs on the right.
    EXPECT_EQ(TabSideOf(TCS_BOTTOM | TCS_VERTICAL), kTabsOnRight);
    EXPECT_EQ(TabSideOf(TCS_BOTTOM), kTabsOnBottom);
    EXPECT_EQ(TabSideOf(TCS_VERTICAL), kTabsOnLeft);
    EXPECT_EQ(TabSideOf(0), kTabsOnTop);

    const RECT client{0, 0, 300, 200};
    const RECT selected{10, 20, 70, 40};  // 60 x 20, in the second row
    // With the selected tab at 10,20–70,40, the body starts one row below its bottom, at 41, and
    // the junction strip covers the tab less 1 pixel on each side, 11 to 69, from 39 to 42,
    // bridging the tab and the body line.
    const TabFrameRects top = TabBodyAndJunction(kTabsOnTop, client, selected, 2);
    EXPECT_EQ(top.body.top, 41);
    EXPECT_EQ(top.junction.left, 11);
    EXPECT_EQ(top.junction.top, 39);
    EXPECT_EQ(top.junction.right, 69);
    EXPECT_EQ(top.junction.bottom, 42);
    const TabFrameRects right = TabBodyAndJunction(kTabsOnRight, client, selected, 1);
    // On the other sides the body gives up the selected tab's width of 60 or height of 20 plus 1:
    // 300 − 61 = 239, 200 − 21 = 179 and 60 + 1 = 61.
    EXPECT_EQ(right.body.right, 300 - 60 - 1);
    const TabFrameRects bottom = TabBodyAndJunction(kTabsOnBottom, client, selected, 1);
    EXPECT_EQ(bottom.body.bottom, 200 - 20 - 1);
    const TabFrameRects left = TabBodyAndJunction(kTabsOnLeft, client, selected, 1);
    EXPECT_EQ(left.body.left, 61);
    // With no selected tab the strip has no width.
    EXPECT_LE(TabBodyAndJunction(kTabsOnTop, client, RECT{}, 1).junction.right -
                  TabBodyAndJunction(kTabsOnTop, client, RECT{}, 1).junction.left,
              0);
}

TEST(GroupBoxCaptionTest, TheCaptionStandsByTheAlignmentStyle) {
    struct Case {
        const char* name;
        LONG style;
        int x;
    };
    const Case cases[] = {
        {"centre", BS_GROUPBOX | BS_CENTER, 75},
        {"left", BS_GROUPBOX | BS_LEFT, 10},
        {"right", BS_GROUPBOX | BS_RIGHT, 140},
        {"no alignment", BS_GROUPBOX, 140},
    };
    for (const Case& c : cases) {
        // For a box 200 wide with a 50-wide caption: centred gives (200 − 50) / 2 = 75, left gives
        // 10, and right gives 200 − 50 − 10 = 140; with no alignment bit the caption goes to the
        // right as well.
        EXPECT_EQ(GroupBoxCaptionX(c.style, 200, 50), c.x) << c.name;
    }
}

class FacesTest : public ListsTest {
protected:
    ContainerItem& Record(HWND container) {
        return *Entry().containerItems.At(PropOf(container, prop::kHwLbId));
    }
    // Sum is a rough brightness, used to tell darker or lighter outlines from the background.
    int Sum(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }
};

TEST_F(FacesTest, AGroupBoxsCaptionStandsOnTheBackgroundNotOnItsFrameLines) {
    const HWND box = Add("Button", BS_GROUPBOX | BS_LEFT, 20, 20, 200, 120, "AB");
    SkinContainer(box);
    const ContainerItem& record = Record(box);
    // The width is measured with the record's own font, so the caption's last column can be found
    // exactly.
    const int captionWidth =
        MeasureTextWidth("AB", record.fontName, record.fontSize, record.fontStyle);
    RECT client{};
    GetClientRect(box, &client);
    PooledMemoryDc face = ComposeControlBackground(box, client);
    ASSERT_TRUE(face);
    PaintGroupBox(Index(), PropOf(box, prop::kHwLbId), face.get());
    // The caption from x 10: its first and last columns show the frame picture; the
    // frame line at y 5 shows outside it.
    EXPECT_EQ(GetPixel(face.get(), 10, 5), kFrameColour);
    EXPECT_EQ(GetPixel(face.get(), 10 + captionWidth - 1, 5), kFrameColour);
    // Ten pixels past the caption the frame line is drawn, darker than the background; x 0 at y 60
    // is the left frame line.
    EXPECT_LT(Sum(GetPixel(face.get(), 10 + captionWidth + 10, 5)), Sum(kFrameColour));
    EXPECT_LT(Sum(GetPixel(face.get(), 0, 60)), Sum(kFrameColour));  // left frame line
}

TEST_F(FacesTest, AFramedPanelGetsTwoOutlinesAndRecordsThePaintedSize) {
    const HWND panel = Add("Static", 0, 20, 20, 100, 50);
    SkinContainer(panel, 1, 0, 255, 1);
    // The panel is widened to 120 after skinning, so the painted size recorded at paint time must
    // be 120, not the 100 it was skinned at.
    MoveWindow(panel, 20, 20, 120, 50, TRUE);
    host_->FillCache(kCacheMarker);
    PaintContainerFace(Index(), PropOf(panel, prop::kHwLbId));
    EXPECT_EQ(Record(panel).paintedWidth, 120);
    EXPECT_EQ(Record(panel).paintedHeight, 50);
    EXPECT_EQ(Record(panel).faceDirty, 0);
    // At x 80 the top edge gives a dark outer line at y 20, a light inner line at y 21, and plain
    // background by y 25; x 139 is the right edge, the panel's last column.
    const COLORREF outer = host_->CacheAt(20 + 60, 20);
    const COLORREF inner = host_->CacheAt(20 + 60, 21);
    const COLORREF inside = host_->CacheAt(20 + 60, 25);
    EXPECT_EQ(inside, kFrameColour);
    EXPECT_LT(Sum(outer), Sum(kFrameColour));
    EXPECT_GT(Sum(inner), Sum(kFrameColour));
    EXPECT_LT(Sum(host_->CacheAt(20 + 119, 45 - 20)), Sum(kFrameColour));
    // An unframed panel without a fill is exactly the background under it.
    const HWND plain = Add("Static", 0, 200, 20, 60, 40);
    SkinContainer(plain);
    PaintContainerFace(Index(), PropOf(plain, prop::kHwLbId));
    for (int x : {200, 230, 259}) {
        EXPECT_EQ(host_->CacheAt(x, 20), kFrameColour);
    }
}

TEST_F(FacesTest, ATabControlPaintsItsBodyTabsAndJunction) {
    const HWND tab = Add(WC_TABCONTROLA, 0, 20, 20, 300, 200);
    for (const char* text : {"first", "second"}) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(text);
        SendMessageA(tab, TCM_INSERTITEMA, 10, reinterpret_cast<LPARAM>(&item));
    }
    SkinContainer(tab, 1, RGB(200, 230, 250), 255);
    host_->FillCache(kCacheMarker);
    PaintContainerFace(Index(), PropOf(tab, prop::kHwLbId));
    RECT selected{};
    SendMessageA(tab, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&selected));
    // The body line lies one row below the tab row's height, measured from the tab control's top.
    const int bodyTop = selected.bottom - selected.top + 1;
    // The body's outline runs below the second tab but is opened under the selected one.
    RECT second{};
    SendMessageA(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    const COLORREF underSecond =
        host_->CacheAt(20 + (second.left + second.right) / 2, 20 + bodyTop);
    const COLORREF underSelected =
        host_->CacheAt(20 + (selected.left + selected.right) / 2, 20 + bodyTop);
    // Below the second tab the body's outline is drawn, while below the selected tab the junction
    // has opened it, so the two colours differ.
    EXPECT_NE(underSecond, underSelected);
    // Without a selected tab nothing is opened and nothing leaks.
    SendMessageA(tab, TCM_SETCURSEL, static_cast<WPARAM>(-1), 0);
    const size_t pool = memoryDcPool.size();
    const int objects = vendaxo::test::LiveGdiObjectCount();
    PaintContainerFace(Index(), PropOf(tab, prop::kHwLbId));
    EXPECT_EQ(memoryDcPool.size(), pool);
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), objects);
}

}  // namespace
}  // namespace vendaxo::skin::test
