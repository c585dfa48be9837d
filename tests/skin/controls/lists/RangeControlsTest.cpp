// Trackbars and progress bars: their faces on memory DCs, and procedures that paint
// the whole window themselves and repaint once per hover entry.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "gdiplus/Graphics.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/ProgressBarFace.h"
#include "skin/controls/lists/ProgressBarSkin.h"
#include "skin/controls/lists/TrackbarFace.h"
#include "skin/controls/lists/TrackbarSkin.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::MemoryCanvas;

// Black ground and pure red accent, so the pixel checks can tell painted face from untouched
// canvas by channel.
constexpr COLORREF kGround = RGB(0, 0, 0);
constexpr COLORREF kAccent = RGB(255, 0, 0);

// Paints the canvas in a single colour, so whatever the face leaves untouched reads as kGround.
void Fill(const MemoryCanvas& canvas, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, canvas.width(), canvas.height()};
    FillRect(canvas.dc(), &all, brush);
    DeleteObject(brush);
}

// A horizontal trackbar 200 x 30 whose channel runs from x 10 to 190, y 13 to 17.
TrackbarFaceState Horizontal() {
    // The thumb spans x 95-105, centred on x 100, at position 50 of 100.
    TrackbarFaceState state;
    state.width = 200;
    state.height = 30;
    state.channel = {10, 13, 190, 17};
    state.thumb = {95, 5, 105, 25};
    state.position = 50;
    state.maximum = 100;
    return state;
}

// Face tests draw through GDI+, so they use the GDI+ fixture.
class FaceTest : public vendaxo::test::GdiplusTest {};

MemoryCanvas Draw(const TrackbarFaceState& state) {
    // Each call draws on a fresh black canvas, so two states can be compared pixel by pixel.
    MemoryCanvas canvas(state.width, state.height);
    Fill(canvas, kGround);
    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(canvas.dc());
    TrackbarFaceColours colours;
    colours.accent = kAccent;
    DrawTrackbarFace(graphics, state, colours);
    return canvas;
}

// The rows of a column that are lit (the disc), as [first, last].
std::pair<int, int> LitRows(const MemoryCanvas& canvas, int x) {
    int first = -1;
    int last = -1;
    // Green above 128 picks out the pale disc. The black ground and the pure red accent both have
    // green 0, so neither counts. The pair stays -1, -1 when no row is lit.
    for (int y = 0; y < canvas.height(); ++y) {
        const COLORREF c = vendaxo::test::PixelAt(canvas.dc(), x, y);
        if (GetGValue(c) > 128) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return {first, last};
}

TEST_F(FaceTest, TheThumbDiscGrowsWhileHotAndShiftsForTicksOnBothSides) {
    TrackbarFaceState state = Horizontal();
    const auto normal = LitRows(Draw(state), 100);
    state.hot = 1;
    const auto hot = LitRows(Draw(state), 100);
    // While hot the disc gains one row at the top and one at the bottom; normally it is about 10
    // rows tall.
    EXPECT_EQ(hot.first, normal.first - 1);
    EXPECT_EQ(hot.second, normal.second + 1);
    EXPECT_NEAR(normal.second - normal.first + 1, 10, 1);

    state.hot = 0;
    state.tickPlacement = kTicksBoth;
    const auto both = LitRows(Draw(state), 100);
    // With ticks on both sides the disc's top moves down one row.
    EXPECT_EQ(both.first, normal.first + 1);
}

TEST_F(FaceTest, TheFillReachesTenPixelsFurtherAtTheMaximum) {
    // The control's thumb at the channel's start: the disc stands there, the fill is
    // measured from the thumb's length.
    TrackbarFaceState state = Horizontal();
    // The thumb spans x 10-70, starting at the channel's start at x 10.
    state.thumb = {10, 5, 70, 25};
    const auto fillAt = [](const MemoryCanvas& canvas, int x) {
        const COLORREF c = vendaxo::test::PixelAt(canvas.dc(), x, 14);
        // Fill pixels are the red accent: red above 150 and green below 100 at row 14, inside the
        // channel's rows 13-17.
        return GetRValue(c) > 150 && GetGValue(c) < 100;
    };
    const MemoryCanvas below = Draw(state);
    // At position 50 the fill ends between x 30 and 40. At the maximum it ends between x 40 and
    // 50, about ten pixels further on.
    EXPECT_TRUE(fillAt(below, 30));
    EXPECT_FALSE(fillAt(below, 40));
    state.position = state.maximum;
    const MemoryCanvas atMaximum = Draw(state);
    EXPECT_TRUE(fillAt(atMaximum, 40));
    EXPECT_FALSE(fillAt(atMaximum, 50));
}

TEST_F(FaceTest, AVerticalFaceLaysTheChannelDownAndHasNoTickShift) {
    TrackbarFaceState state;
    state.width = 30;
    state.height = 200;
    state.vertical = 1;
    // For a vertical face the first pair is along the length and the second across, so the channel
    // runs down y 10-190 over x 13-17.
    state.channel = {10, 13, 190, 17};  // along, then across
    state.thumb = {5, 95, 25, 105};
    state.position = 50;
    state.maximum = 100;
    const MemoryCanvas normal = Draw(state);
    // x 15 at y 150 lies inside the laid-down channel, well below the thumb.
    EXPECT_GT(GetGValue(vendaxo::test::PixelAt(normal.dc(), 15, 150)), 100);  // channel
    EXPECT_EQ(vendaxo::test::PixelAt(normal.dc(), 100 % 30, 15), kGround);
    state.tickPlacement = kTicksBoth;
    const MemoryCanvas both = Draw(state);
    // Column x 10 near the thumb is identical with and without ticks on both sides, so the
    // vertical face has no tick shift.
    for (int y = 90; y < 110; ++y) {
        EXPECT_EQ(vendaxo::test::PixelAt(normal.dc(), 10, y),
                  vendaxo::test::PixelAt(both.dc(), 10, y));
    }
}

TEST_F(FaceTest, OnlyAFramedFaceDrawsTheOuterFrame) {
    TrackbarFaceState state = Horizontal();
    // x 2, y 2 lies outside the channel and thumb, so it stays ground unless a frame is drawn.
    EXPECT_EQ(vendaxo::test::PixelAt(Draw(state).dc(), 2, 2), kGround);
    state.framed = 1;
    EXPECT_NE(vendaxo::test::PixelAt(Draw(state).dc(), 2, 2), kGround);
}

TEST_F(FaceTest, TheSelectionBandNeedsAPositiveMaximum) {
    TrackbarFaceState state = Horizontal();
    // Moves the thumb to x 170-180, clear of x 50, where the band is sampled.
    state.thumb = {170, 5, 180, 25};
    state.selectionEnabled = 1;
    state.selectionStart = 10;
    state.selectionEnd = 40;
    const COLORREF band = vendaxo::test::PixelAt(Draw(state).dc(), 50, 14);
    state.maximum = 0;
    state.position = 5;
    const COLORREF none = vendaxo::test::PixelAt(Draw(state).dc(), 50, 14);
    // With a maximum of 0 no band is drawn, so the sample there is less blue than under a band
    // from 10 to 40.
    EXPECT_GT(GetBValue(band), GetBValue(none));
}

TEST(ProgressFillBoxTest, TheFillFollowsThePositionWithinTheRange) {
    struct Case {
        const char* name;
        ProgressBarFaceState state;
        Gdiplus::RectF box;
    };
    // Each state is read in its struct's declared order. On the 100 x 20 faces, a position at the
    // top of 0-100 gives a 98-wide box from x 0, one pixel in from top and bottom. Halfway through
    // 50-150 gives 48. The vertical face at half of 0-100 gives a box 8 tall starting at y 11.
    const Case cases[] = {
        {"vertical, half", {30, 20, 1, 50, 0, 100}, {0, 11, 28, 8}},
        {"horizontal, at the top", {100, 20, 0, 100, 0, 100}, {0, 1, 98, 18}},
        {"horizontal, low end not 0", {100, 20, 0, 100, 50, 150}, {0, 1, 48, 18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Gdiplus::RectF box = ProgressFillBox(c.state);
        EXPECT_FLOAT_EQ(box.X, c.box.X);
        EXPECT_FLOAT_EQ(box.Y, c.box.Y);
        EXPECT_FLOAT_EQ(box.Width, c.box.Width);
        EXPECT_FLOAT_EQ(box.Height, c.box.Height);
    }
    // At the low end, and with a range of no extent, there is no fill.
    EXPECT_LE(ProgressFillBox({100, 20, 0, 0, 0, 100}).Width, 0);
    EXPECT_LE(ProgressFillBox({100, 20, 0, 70, 70, 70}).Width, 0);
}

TEST_F(FaceTest, AProgressFaceFillsHalfOfARangeThatStartsAboveZero) {
    MemoryCanvas canvas(100, 20);
    Fill(canvas, kGround);
    {
        gdiplus::GraphicsWrapper graphics;
        graphics.CreateFromHDC(canvas.dc());
        DrawProgressBarFace(graphics, {100, 20, 0, 100, 50, 150, kAccent, 0});
    }
    const auto red = [&](int x) { return GetRValue(vendaxo::test::PixelAt(canvas.dc(), x, 10)); };
    // At position 100 of 50-150 the left quarter is filled and the right quarter is not, so x 25
    // is redder than x 75 by more than 60.
    EXPECT_GT(red(25), red(75) + 60);
    // A range without extent draws the track alone.
    MemoryCanvas empty(100, 20);
    Fill(empty, kGround);
    gdiplus::GraphicsWrapper graphics;
    graphics.CreateFromHDC(empty.dc());
    DrawProgressBarFace(graphics, {100, 20, 0, 7, 7, 7, kAccent, 0});
    // With a 7-to-7 range there is no accent fill, so red and green at x 25 are within 2 of each
    // other, the way a grey track is.
    EXPECT_NEAR(GetRValue(vendaxo::test::PixelAt(empty.dc(), 25, 10)),
                GetGValue(vendaxo::test::PixelAt(empty.dc(), 25, 10)), 2);
}

class RangeProcTest : public ListsTest {};

TEST_F(RangeProcTest, PaintsNeverReachTheControlsOwnProcedure) {
    const HWND trackbar = Add(TRACKBAR_CLASSA, 0, 10, 10, 200, 30);
    const HWND progress = Add(PROGRESS_CLASSA, 0, 10, 60, 200, 20);
    MessageRecorder trackbarSpy(trackbar);
    MessageRecorder progressSpy(progress);
    SkinTrackbars(Index(), Host());
    SkinProgressBars(Index(), Host());
    // Each control gets a full redraw, with erase and frame, then a direct erase and a direct
    // non-client paint. Both direct messages answer 1 from the skinned procedure.
    for (HWND control : {trackbar, progress}) {
        RedrawWindow(control, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        const HDC dc = GetDC(control);
        EXPECT_EQ(SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
        ReleaseDC(control, dc);
        EXPECT_EQ(SendMessageA(control, WM_NCPAINT, 1, 0), 1);
    }
    // None of those paint messages reaches either control's own procedure.
    for (const MessageRecorder* spy : {&trackbarSpy, &progressSpy}) {
        EXPECT_EQ(spy->Count(WM_PAINT), 0);
        EXPECT_EQ(spy->Count(WM_NCPAINT), 0);
        EXPECT_EQ(spy->Count(WM_ERASEBKGND), 0);
    }
    // The face went into the cache.
    const RECT place = PlaceInHost(Host(), trackbar);
    host_->FillCache(kCacheMarker);
    RedrawWindow(trackbar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_NE(host_->CacheAt(place.left + 100, place.top + 15), kCacheMarker);
    // A non-client paint paints the whole window only when there is a frame to paint.
    host_->FillCache(kCacheMarker);
    // This trackbar has no border, so a non-client paint leaves the cache alone.
    SendMessageA(trackbar, WM_NCPAINT, 1, 0);
    EXPECT_EQ(host_->CacheAt(place.left + 100, place.top + 15), kCacheMarker);
    const HWND framed = Add(PROGRESS_CLASSA, WS_BORDER, 10, 100, 200, 20);
    // Skinning runs again so the new progress bar gets a record.
    SkinProgressBars(Index(), Host());
    const RECT framedPlace = PlaceInHost(Host(), framed);
    SendMessageA(framed, WM_NCPAINT, 1, 0);
    // With WS_BORDER there is a frame, and the non-client paint covers the window's left edge.
    EXPECT_NE(host_->CacheAt(framedPlace.left, framedPlace.top + 10), kCacheMarker);
}

TEST_F(RangeProcTest, ATrackbarRepaintsOncePerHoverEntry) {
    const HWND first = Add(TRACKBAR_CLASSA, 0, 10, 10, 200, 30);
    const HWND second = Add(TRACKBAR_CLASSA, 0, 10, 60, 200, 30);
    SkinTrackbars(Index(), Host());
    const RECT place = PlaceInHost(Host(), first);
    const TrackbarItem& record = *Entry().trackbarItems.At(PropOf(first, prop::kHwLbId));
    // The first move is a hover entry: it sets hot and paints.
    SendMessageA(first, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_EQ(record.hot, 1);
    host_->FillCache(kCacheMarker);
    // A further move inside the same trackbar is not a new entry, so the marker survives.
    SendMessageA(first, WM_MOUSEMOVE, 0, MAKELPARAM(30, 10));
    EXPECT_EQ(host_->CacheAt(place.left + 100, place.top + 15), kCacheMarker);
    SendMessageA(first, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.hot, 0);
    // The leave clears hot, repaints the face plain and clears the entry's last hovered child.
    EXPECT_NE(host_->CacheAt(place.left + 100, place.top + 15), kCacheMarker);
    EXPECT_EQ(Entry().lastHoveredChild, 0);

    SendMessageA(second, WM_MOUSEMOVE, 0, MAKELPARAM(20, 10));
    EXPECT_EQ(Entry().trackbarItems.At(PropOf(second, prop::kHwLbId))->hot, 1);
    // Entering a second trackbar sets its own hot flag, and the registry records kind 2.
    EXPECT_EQ(Entry().hoveredChildKind, 2);
}

TEST_F(RangeProcTest, AVerticalTrackbarsChannelIsReadAlongItsLength) {
    const HWND trackbar = Add(TRACKBAR_CLASSA, TBS_VERT, 10, 10, 30, 200);
    SkinTrackbars(Index(), Host());
    // Cleared so no frame is drawn over the sample at x 2.
    trackbarFramed = 0;
    const RECT place = PlaceInHost(Host(), trackbar);
    host_->FillCache(kCacheMarker);
    PaintTrackbar(Index(), PropOf(trackbar, prop::kHwLbId));
    // The channel runs down the middle, far from the thumb.
    RECT channel{};
    SendMessageA(trackbar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // Takes the midpoint across the channel whichever way the control reports it. A
    // taller-than-wide rectangle is used as it stands. A wide one is read with its sides swapped,
    // so {10, 13, 190, 17} gives (13 + 17) / 2 = 15 as the x.
    const int across = channel.bottom - channel.top > channel.right - channel.left
                           ? (channel.left + channel.right) / 2
                           : (channel.top + channel.bottom) / 2;
    const COLORREF middle = host_->CacheAt(place.left + across, place.top + 180);
    const COLORREF side = host_->CacheAt(place.left + 2, place.top + 180);
    // The channel in the middle must be brighter than the ground at x 2 by more than 60 in channel
    // sum, at row 180.
    EXPECT_GT(GetRValue(middle) + GetGValue(middle) + GetBValue(middle),
              GetRValue(side) + GetGValue(side) + GetBValue(side) + 60);
}

}  // namespace
}  // namespace vendaxo::skin::test
