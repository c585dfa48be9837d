// The painters of edit frames, simulated scroll bars, combo boxes, labels and menu
// items, and the background bitmaps, on a skinned host with a known background.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/GdiObjects.h"
#include "skin/controls/basic/ApplicationButtons.h"
#include "skin/controls/basic/BackgroundBitmaps.h"
#include "skin/controls/basic/ButtonStates.h"
#include "skin/controls/basic/PushButtonPainters.h"
#include "skin/controls/basic/ToggleButtonPainters.h"
#include "skin/controls/basic/BasicRegistrations.h"
#include "skin/controls/basic/ComboSkin.h"
#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/basic/EditFrame.h"
#include "skin/controls/basic/KeyedCopy.h"
#include "skin/controls/basic/LabelSkin.h"
#include "skin/controls/basic/MenuItems.h"
#include "skin/controls/basic/OwnerDraw.h"
#include "skin/controls/basic/ScrollOverlays.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "tests/skin/controls/basic/BasicTestSupport.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::MemoryCanvas;
using vendaxo::test::PixelAt;

// Selects the bitmap into a temporary memory DC and copies its top-left part, canvas-sized, onto
// the canvas. The guard is declared after the DC, so it is destroyed first and the bitmap leaves
// the DC before the DC is deleted.
void CopyBitmap(HBITMAP bitmap, const MemoryCanvas& canvas) {
    const base::UniqueDc source(CreateCompatibleDC(nullptr));
    const base::SelectionGuard selection(source.get(), bitmap);
    BitBlt(canvas.dc(), 0, 0, canvas.width(), canvas.height(), source.get(), 0, 0, SRCCOPY);
}

// Dark means within 70 of black in every channel; the detector for caption text.
bool IsDark(COLORREF c) {
    return ColourNear(c, kBlack, 70);
}

// Controls here are skinned on a fresh host and checked mostly through the host's background
// cache, as that is where the painters compose.
class ControlPaintTest : public HostedSkinTest {
protected:
    // The same screen rectangle as the button tests, away from other programs' windows.
    RECT HostPlace() const override { return {40, 600, 680, 1020}; }
    // The host's background cache within `area`, row by row.
    std::vector<COLORREF> CachePixels(const RECT& area) const {
        // Whole areas are compared as flat vectors, row after row, so two pictures can be checked
        // for equality in a single comparison.
        std::vector<COLORREF> pixels;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                pixels.push_back(host_->CacheAt(x, y));
            }
        }
        return pixels;
    }
    // The host's frame picture, all in one colour: what every control composes from.
    void FillFramePicture(COLORREF colour) const {
        // Covers the whole 640 x 420 frame picture, the host's size, with one colour; controls
        // compose from it, so this tests whether a control takes back a remembered picture over a
        // background that changed.
        const base::UniqueBrush brush(CreateSolidBrush(colour));
        const RECT all{0, 0, 640, 420};
        FillRect(host_->entry().frameDc.get(), &all, brush.get());
    }
    HWND AddEdit(DWORD style, DWORD exStyle, int x, int y, int width, int height,
                 bool visible = true) {
        // Every edit is added and then the edit-and-combo pass is run over the host, so the edit
        // has its record and overlays.
        const HWND edit =
            host_->AddChild("Edit", style, x, y, width, height, "", exStyle, nullptr, visible);
        SkinEditsAndCombos(host_->index(), host_->hwnd());
        return edit;
    }
};

TEST_F(ControlPaintTest, NonClientInsetsCentreTheClientAreaWithRoomForScrollBars) {
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        DWORD exStyle;
        RECT insets;
    };
    // (Edit controls draw a WS_BORDER inside their client area.)
    const Case cases[] = {
        {"client edge", "Edit", 0, WS_EX_CLIENTEDGE, {2, 2, 98, 22}},
        {"client edge and vertical bar",
         "Edit",
         WS_VSCROLL | ES_MULTILINE,
         WS_EX_CLIENTEDGE,
         {2, 2, 81, 22}},
        {"no border", "Edit", 0, 0, {0, 0, 100, 24}},
        {"plain border", "Static", WS_BORDER, 0, {1, 1, 99, 23}},
        {"plain border and both bars",
         "Static",
         WS_BORDER | WS_VSCROLL | WS_HSCROLL,
         0,
         {1, 1, 82, 6}},
    };
    // The expected rectangles assume 17-pixel scroll bars, so the test stops if this system's bars
    // differ.
    ASSERT_EQ(GetSystemMetrics(SM_CXVSCROLL), 17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND edit = host_->AddChild(c.className, c.style, 10, 10, 100, 24, "", c.exStyle);
        const RECT insets = GetNonClientInsets(edit);
        EXPECT_TRUE(EqualRect(&insets, &c.insets))
            << insets.left << "," << insets.top << "," << insets.right << "," << insets.bottom;
        // Each case's control is destroyed before the next is made at the same place.
        DestroyWindow(edit);
    }
}

TEST_F(ControlPaintTest, EditFrameLooksByBorderKindFocusAndHover) {
    const COLORREF theme = themeColour;
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        int focused;
        int hovered;
        COLORREF outer;  // at (W/2, 0)
        COLORREF inner;  // at (W/2, 1)
    };
    // A client edge shows a grey outline, theme at 180 when focused, and a second theme outline at
    // 90 outside it when also hovered. A plain border ignores hover. With no border nothing is
    // drawn.
    const Case cases[] = {
        {"edge, hovered and focused: three outlines", 0, WS_EX_CLIENTEDGE, 1, 1,
         Blend(theme, 90, kWhite), Blend(theme, 180, kWhite)},
        {"edge, focused", 0, WS_EX_CLIENTEDGE, 1, 0, Blend(theme, 180, kWhite), kWhite},
        {"edge", 0, WS_EX_CLIENTEDGE, 0, 0, Blend(kBlack, 80, kWhite), kWhite},
        {"plain border, hovered: no hover look", WS_BORDER, 0, 0, 1, Blend(kBlack, 80, kWhite),
         kCacheMarker},
        {"no border: no frame", 0, 0, 1, 1, kCacheMarker, kCacheMarker},
    };
    // Each case's edit goes 40 pixels below the last, so frames never overlap in the cache.
    int y = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = AddEdit(0, c.exStyle, 10, y, 100, 24);
        if (c.style & WS_BORDER) {
            // Edit controls take WS_BORDER off their style: given back, it is a plain border.
            SetWindowLongA(edit, GWL_STYLE, GetWindowLongA(edit, GWL_STYLE) | WS_BORDER);
            // SWP_FRAMECHANGED makes the window recompute its non-client area, so the re-added
            // border takes effect before painting.
            SetWindowPos(
                edit, nullptr, 0, 0, 0, 0,
                SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        host_->FillCache(kCacheMarker);
        // The border is painted into the host's cache; (60, y) is the middle of the edit's top
        // edge, as the edit spans x 10 to 110.
        PaintEditBorder(edit, c.focused, c.hovered);
        EXPECT_TRUE(ColourNear(host_->CacheAt(60, y), c.outer, 3));
        EXPECT_TRUE(ColourNear(host_->CacheAt(60, y + 1), c.inner, 3));
        // y + 12 is the middle of the 24-high edit, inside the client area, which must keep the
        // marker.
        EXPECT_EQ(host_->CacheAt(60, y + 12), kCacheMarker) << "the client area is keyed out";
        y += 40;
    }
}

TEST_F(ControlPaintTest, EraseEditBackgroundFillsTheClientAreaOverTheBackground) {
    const HWND edit = AddEdit(0, WS_EX_CLIENTEDGE, 10, 10, 100, 24);
    // 96 x 20 is the client area of the 100 x 24 edit, less its 2-pixel client edge on each side.
    MemoryCanvas canvas(96, 20);
    EraseEditBackground(edit, canvas.dc());
    // With no alpha given, white at 0xA0 goes over the frame colour; alpha 0 leaves the frame
    // colour and 255 gives pure white.
    EXPECT_TRUE(ColourNear(PixelAt(canvas.dc(), 50, 10), Blend(kWhite, 0xA0, kFrameColour), 2));
    EraseEditBackground(edit, canvas.dc(), 0);
    EXPECT_EQ(PixelAt(canvas.dc(), 95, 19), kFrameColour);
    EraseEditBackground(edit, canvas.dc(), 255);
    EXPECT_EQ(PixelAt(canvas.dc(), 0, 0), kWhite);
}

// A free-standing test: no host is needed, only DCs.
TEST(KeyedCopy, LeavesOutTheKeyByColourInsideTheTargetsClip) {
    constexpr COLORREF kKey = 0xFF00FF;
    constexpr COLORREF kPicture = RGB(10, 200, 30);
    constexpr COLORREF kGround = RGB(0, 0, 250);
    // The picture: a key-coloured hole in its middle, its alpha bytes at 255 as GDI+
    // leaves them.
    MemoryCanvas picture(20, 10);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Columns 5 to 14 form a key-coloured hole in every row; the rest of the picture is
            // green.
            const bool hole = x >= 5 && x < 15;
            const COLORREF colour = hole ? kKey : kPicture;
            SetPixel(picture.dc(), x, y, colour);
        }
    }
    // GdiFlush makes the queued SetPixel calls reach the DIB's bits before they are edited
    // directly below.
    GdiFlush();
    DIBSECTION section{};
    GetObject(picture.bitmap(), sizeof(section), &section);
    auto* bits = static_cast<std::uint32_t*>(section.dsBm.bmBits);
    for (int i = 0; i < 20 * 10; ++i) {
        // Every alpha byte is set to 255, so the key must be matched on colour alone with the
        // alpha byte ignored.
        bits[i] |= 0xFF000000;
    }
    const auto fill = [](HDC dc, int width, int height) {
        const base::UniqueBrush brush(CreateSolidBrush(kGround));
        const RECT all{0, 0, width, height};
        FillRect(dc, &all, brush.get());
    };

    // Between two DIB sections, with the target clipped.
    MemoryCanvas target(40, 20);
    fill(target.dc(), 40, 20);
    // Columns 0 to 6 are taken out of the target's clip; the copy lands at (5, 5) and covers x
    // 5..24 and y 5..14.
    ExcludeClipRect(target.dc(), 0, 0, 7, 20);
    KeyedCopy(target.dc(), 5, 5, 20, 10, picture.dc(), kKey);
    SelectClipRgn(target.dc(), nullptr);
    // x 6 is clipped out; x 8 is picture column 3; x 15 is column 10, in the hole; (22, 14) is
    // column 17, last row; x 26 lies past the picture's 20 columns.
    EXPECT_EQ(PixelAt(target.dc(), 6, 6), kGround) << "clipped out";
    EXPECT_EQ(PixelAt(target.dc(), 8, 6), kPicture);
    EXPECT_EQ(PixelAt(target.dc(), 15, 6), kGround) << "the hole";
    EXPECT_EQ(PixelAt(target.dc(), 22, 14), kPicture);
    EXPECT_EQ(PixelAt(target.dc(), 26, 6), kGround) << "beyond the picture";

    // Onto a device-dependent bitmap, with and without a hole in the picture.
    const base::WindowDc screen = base::WindowDc::OfScreen();
    const base::UniqueDc compatible(CreateCompatibleDC(screen.get()));
    const base::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), 40, 20));
    const base::SelectionGuard selection(compatible.get(), bitmap.get());
    fill(compatible.get(), 40, 20);
    KeyedCopy(compatible.get(), 5, 5, 20, 10, picture.dc(), kKey);
    EXPECT_EQ(PixelAt(compatible.get(), 6, 6), kPicture);
    EXPECT_EQ(PixelAt(compatible.get(), 15, 6), kGround);
    MemoryCanvas whole(20, 10);
    fill(whole.dc(), 20, 10);
    // A source with no key pixel, all in the ground colour, is copied whole onto the target.
    KeyedCopy(compatible.get(), 0, 0, 20, 10, whole.dc(), kKey);
    EXPECT_EQ(PixelAt(compatible.get(), 15, 6), kGround);
    EXPECT_EQ(PixelAt(compatible.get(), 0, 0), kGround);
}

class ScrollBarTest : public ControlPaintTest {
protected:
    // A borderless edit whose vertical bar is 17 x 100, with enough lines to scroll.
    HWND AddScrolledEdit(int x, int y, DWORD bars = WS_VSCROLL) {
        // 117 wide with no border leaves a 100-wide client area beside the 17-wide vertical bar;
        // 40 long lines make both directions scrollable.
        const HWND edit =
            AddEdit(bars | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL, 0, x, y, 117, 100);
        std::string lines;
        for (int line = 0; line < 40; ++line) {
            lines += "line of text that runs on and on\r\n";
        }
        SetWindowTextA(edit, lines.c_str());
        return edit;
    }
    static SCROLLBARINFO BarOf(HWND control, LONG objectId) {
        SCROLLBARINFO info{};
        info.cbSize = sizeof(info);
        GetScrollBarInfo(control, objectId, &info);
        return info;
    }
    // Turns a point in the overlay's own coordinates into a screen point packed in an LPARAM, the
    // form the hit tests take.
    static LPARAM ScreenPoint(HWND overlay, int x, int y) {
        RECT rect{};
        GetWindowRect(overlay, &rect);
        return MAKELPARAM(rect.left + x, rect.top + y);
    }
};

TEST_F(ScrollBarTest, VerticalPartsFollowTheBarAndEdgesHitInside) {
    const HWND edit = AddScrolledEdit(10, 10);
    const EditItem& item = *EditItemOf(edit);
    ASSERT_NE(item.verticalOverlay, nullptr);
    const SCROLLBARINFO bar = BarOf(edit, OBJID_VSCROLL);
    ASSERT_EQ(bar.rcScrollBar.right - bar.rcScrollBar.left, 17);
    ASSERT_GT(bar.xyThumbBottom - bar.xyThumbTop, 0);
    host_->FillCache(kCacheMarker);
    // Painting fills in the part rectangles of the edit's record and draws the bar into the cache.
    PaintVScrollBar(edit);

    const ScrollBarParts& parts = item.verticalParts;
    const auto expectRect = [](const RECT& r, RECT expected) {
        EXPECT_TRUE(EqualRect(&r, &expected))
            << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    };
    // Part rectangles are in bar coordinates: 16-high arrows at top and bottom of the 100-high
    // bar, and the thumb where the system puts it.
    expectRect(parts.firstArrow, {1, 1, 15, 17});
    expectRect(parts.secondArrow, {1, 83, 15, 99});
    expectRect(parts.thumb, {1, bar.xyThumbTop, 18, bar.xyThumbBottom});
    // (118, 60) lies in the bar: the edit at x 10 plus its 100-wide client area plus 8.
    EXPECT_NE(host_->CacheAt(10 + 100 + 8, 10 + 50), kCacheMarker) << "the bar is in the cache";

    const HWND overlay = item.verticalOverlay;
    struct Hit {
        POINT point;
        int part;
    };
    const int thumbMiddle = (bar.xyThumbTop + bar.xyThumbBottom) / 2;
    // A point on the track, halfway between the thumb's bottom and the second arrow's top at 83.
    const int track = (bar.xyThumbBottom + 83) / 2;
    // Right and bottom edges count as inside: (15, 17) still hits the first arrow, whose rectangle
    // ends at 15 and 17, and (15, 99) the second. The table expects 3 and 4 on the arrows, 1 on
    // the thumb, and 0 on the track or at x 16, right of the parts.
    const Hit hits[] = {{{15, 17}, 3},         {{1, 1}, 3},     {{1, 83}, 4}, {{15, 99}, 4},
                        {{8, thumbMiddle}, 1}, {{8, track}, 0}, {{16, 50}, 0}};
    for (const Hit& hit : hits) {
        EXPECT_EQ(HitTestVScroll(edit, ScreenPoint(overlay, hit.point.x, hit.point.y)), hit.part)
            << hit.point.x << "," << hit.point.y;
    }
    // The overlay lets the mouse through to the edit's bar.
    RECT overlayRect{};
    GetWindowRect(overlay, &overlayRect);
    // The overlay does not take hits: the window found under its middle is the edit itself.
    EXPECT_EQ(WindowFromPoint({overlayRect.left + 8, overlayRect.top + 50}), edit);
}

TEST_F(ScrollBarTest, HorizontalPartsAndTheHotArrowOfADisabledBar) {
    const HWND edit = AddEdit(WS_HSCROLL | ES_AUTOHSCROLL, 0, 10, 150, 100, 40);
    // 200 W's overflow the 100-wide edit, which gives the horizontal bar a range.
    SetWindowTextA(edit, std::string(200, 'W').c_str());
    const EditItem& item = *EditItemOf(edit);
    ASSERT_NE(item.horizontalOverlay, nullptr);
    ASSERT_EQ(
        BarOf(edit, OBJID_HSCROLL).rcScrollBar.bottom - BarOf(edit, OBJID_HSCROLL).rcScrollBar.top,
        17);
    PaintHScrollBar(edit);
    const RECT first{1, 1, 17, 15};
    const RECT second{83, 1, 96, 16};
    EXPECT_TRUE(EqualRect(&item.horizontalParts.firstArrow, &first));
    EXPECT_TRUE(EqualRect(&item.horizontalParts.secondArrow, &second));

    // A bar without a range is disabled: the hot codes change nothing on it.
    const HWND empty = AddEdit(WS_HSCROLL | ES_MULTILINE, 0, 200, 150, 100, 40);
    // A multiline edit with no text has no horizontal range, so the system marks the whole bar
    // unavailable.
    ASSERT_EQ(BarOf(empty, OBJID_HSCROLL).rgstate[0], static_cast<DWORD>(STATE_SYSTEM_UNAVAILABLE));
    const auto barPixels = [&](HWND control, int hotPart) {
        host_->FillCache(kCacheMarker);
        PaintHScrollBar(control, hotPart);
        RECT bar = BarOf(control, OBJID_HSCROLL).rcScrollBar;
        // The bar's screen rectangle is moved into the host's client coordinates, which are the
        // cache's.
        MapWindowPoints(nullptr, host_->hwnd(), reinterpret_cast<POINT*>(&bar), 2);
        std::vector<COLORREF> pixels;
        for (int y = bar.top; y < bar.bottom; ++y) {
            for (int x = bar.left; x < bar.right; ++x) {
                pixels.push_back(host_->CacheAt(x, y));
            }
        }
        return pixels;
    };
    const std::vector<COLORREF> normal = barPixels(empty, 0);
    EXPECT_NE(normal[normal.size() / 2], kCacheMarker) << "painted";
    // On the disabled bar, each hot part paints exactly what the normal paint did.
    EXPECT_EQ(barPixels(empty, kFirstArrowPart), normal);
    EXPECT_EQ(barPixels(empty, kThumbPart), normal);
    EXPECT_NE(barPixels(edit, kFirstArrowPart), barPixels(edit, 0)) << "an enabled bar has one";
}

TEST_F(ScrollBarTest, OverlaysFollowTheirControlsVisibilityAndPlace) {
    // The edit is created hidden, and its overlay must start hidden too.
    const HWND edit = AddEdit(WS_VSCROLL | ES_MULTILINE, 0, 10, 10, 117, 100, false);
    const HWND overlay = EditItemOf(edit)->verticalOverlay;
    ASSERT_FALSE(IsWindowVisible(overlay));
    ShowWindow(edit, SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(overlay));
    RECT place{};
    GetWindowRect(overlay, &place);
    const RECT bar = BarOf(edit, OBJID_VSCROLL).rcScrollBar;
    // The overlay sits exactly on the bar's screen rectangle, and it follows the edit when the
    // edit is moved.
    EXPECT_TRUE(EqualRect(&place, &bar));
    SetWindowPos(edit, nullptr, 200, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(overlay, &place);
    const RECT moved = BarOf(edit, OBJID_VSCROLL).rcScrollBar;
    EXPECT_TRUE(EqualRect(&place, &moved));
    // An edit that lost its bar hides the overlay.
    SetWindowLongA(edit, GWL_STYLE, GetWindowLongA(edit, GWL_STYLE) & ~WS_VSCROLL);
    // With WS_VSCROLL taken off, a sync hides the overlay.
    SyncScrollOverlays(edit);
    EXPECT_FALSE(IsWindowVisible(overlay));

    // A list control's overlays follow the show argument when it is given.
    const HWND list =
        host_->AddChild("ListBox", WS_VSCROLL | LBS_DISABLENOSCROLL, 300, 10, 120, 100);
    // The list box is wired up by hand: its record in the host's list items holds the window, and
    // the two properties point back to the host and to record 1, so the skin can find it.
    ListControlItem& listItem = *host_->entry().listControlItems.At(1);
    listItem.window = list;
    WriteProp(list, prop::kHwFuId, host_->index());
    WriteProp(list, prop::kHwLbId, 1);
    listItem.verticalOverlay = CreateVScrollOverlay(list, true);
    // An explicit show argument of 0 hides the overlay although the list is visible, and 1 shows
    // it; with no argument it follows the list's own visibility.
    SyncScrollOverlays(list, nullptr, nullptr, 0);
    EXPECT_FALSE(IsWindowVisible(listItem.verticalOverlay));
    SyncScrollOverlays(list, nullptr, nullptr, 1);
    EXPECT_TRUE(IsWindowVisible(listItem.verticalOverlay));
    SyncScrollOverlays(list);
    EXPECT_TRUE(IsWindowVisible(listItem.verticalOverlay)) << "the list is visible";
}

TEST_F(ControlPaintTest, ComboFaceFollowsHoverAndFocusAroundItsChildren) {
    const HWND list = host_->AddChild("ComboBox", CBS_DROPDOWNLIST, 10, 10, 140, 200);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("WWWW"));
    // A selected string gives the drop-down list text to paint.
    SendMessageA(list, CB_SETCURSEL, 0, 0);
    const HWND editable = host_->AddChild("ComboBox", CBS_DROPDOWN, 10, 100, 140, 200);
    SkinEditsAndCombos(host_->index(), host_->hwnd());
    // The combo's record number, read from the property the pass set; PaintCombo takes it with the
    // host's index.
    const int index = ReadNumberProp(list, prop::kHwLbId);
    RECT window{};
    GetWindowRect(list, &window);
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(list, &info));
    // The top edge of the drop button, moved into host coordinates by the combo's place at (10,
    // 10).
    const POINT button{10 + (info.rcButton.left + info.rcButton.right) / 2, 10 + info.rcButton.top};

    // The theme outline: themeColour at 200 over white, for focus and for hover alike.
    const COLORREF theme = Blend(themeColour, 200, kWhite);
    struct Case {
        const char* name;
        int hover;
        int focus;
        COLORREF outline;
    };
    const Case cases[] = {{"plain", 0, 0, Blend(kBlack, 80, kWhite)},
                          {"focused", 0, 1, theme},
                          {"hovered", 1, 0, theme}};
    std::vector<COLORREF> buttonEdge;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host_->FillCache(kCacheMarker);
        PaintCombo(host_->index(), index, c.hover, c.focus);
        EXPECT_TRUE(ColourNear(host_->CacheAt(10 + w / 2, 10), c.outline, 3));
        buttonEdge.push_back(host_->CacheAt(button.x, button.y));
        // The selected text, black, from x 2.
        const RECT ink = BoundsOf(host_->cacheDc(), {11, 11, 10 + w - 20, 10 + h - 1}, &IsDark);
        EXPECT_GE(ink.left, 10 + 2);
        EXPECT_LE(ink.left, 10 + 6);
    }
    // Focus changes the outline but not the drop button, while hover changes both.
    EXPECT_EQ(buttonEdge[0], buttonEdge[1]) << "focus leaves the drop button alone";
    EXPECT_NE(buttonEdge[0], buttonEdge[2]);

    // The drop-down combo box's edit shows through a hole: the cache keeps what it had.
    const HWND edit = FindWindowExA(editable, nullptr, "Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    // In the combo's own coordinates, since the combo is the edit's parent; 10 and 100 move it
    // into host coordinates.
    RECT editRect = GetRectInParent(edit);
    host_->FillCache(kCacheMarker);
    PaintCombo(host_->index(), ReadNumberProp(editable, prop::kHwLbId));
    EXPECT_EQ(host_->CacheAt(10 + (editRect.left + editRect.right) / 2,
                             100 + (editRect.top + editRect.bottom) / 2),
              kCacheMarker);
    EXPECT_NE(host_->CacheAt(10 + w / 2, 100), kCacheMarker);
}

TEST_F(ControlPaintTest, BackgroundBitmapsWithAndWithoutAnOwner) {
    // A top-level window has no parent, so its rectangle in the parent is empty.
    EXPECT_TRUE(IsRectEmpty(&static_cast<const RECT&>(GetRectInParent(host_->hwnd()))));
    const HWND edit = host_->AddChild("Edit", 0, 10, 20, 100, 24, "", WS_EX_CLIENTEDGE);
    const RECT inParent = GetRectInParent(edit);
    const RECT expected{10, 20, 110, 44};
    EXPECT_TRUE(EqualRect(&inParent, &expected));

    // Making the bitmap must leave the DC pool as it found it.
    const size_t pool = memoryDcPool.size();
    base::UniqueBitmap owned = MakeBackgroundBitmap(edit);
    EXPECT_EQ(memoryDcPool.size(), pool);
    BITMAP info{};
    GetObject(owned.get(), sizeof(info), &info);
    // An owned control's bitmap has its client size, 96 x 20, and the same white at 0xA0 over the
    // frame colour as EraseEditBackground.
    EXPECT_EQ(info.bmWidth, 96) << "the client area";
    EXPECT_EQ(info.bmHeight, 20);
    MemoryCanvas canvas(96, 20);
    CopyBitmap(owned.get(), canvas);
    EXPECT_TRUE(ColourNear(PixelAt(canvas.dc(), 40, 10), Blend(kWhite, 0xA0, kFrameColour), 2));

    // A popup outside the registry has no owner to compose from: its bitmap is the full window
    // size, tinted from themeBaseColour, blue at 30 over white.
    const HWND stranger = CreatePopup(500, 500, 50, 30);
    themeBaseColour = RGB(0, 0, 255);
    base::UniqueBitmap tinted = MakeBackgroundBitmap(stranger);
    GetObject(tinted.get(), sizeof(info), &info);
    EXPECT_EQ(info.bmWidth, 50);
    EXPECT_EQ(info.bmHeight, 30);
    MemoryCanvas whole(50, 30);
    CopyBitmap(tinted.get(), whole);
    EXPECT_TRUE(ColourNear(PixelAt(whole.dc(), 25, 15), Blend(RGB(0, 0, 255), 30, kWhite), 2));
    DestroyWindow(stranger);
}

class LabelPaintTest : public ControlPaintTest {
protected:
    HWND AddLabel(const char* text, int x, int y) {
        return host_->AddChild("Static", 0, x, y, 120, 20, text);
    }
    // The label's 120 x 20 rectangle in host coordinates, where its ink is searched.
    RECT Area(int x, int y) const { return {x, y, x + 120, y + 20}; }
};

TEST_F(LabelPaintTest, SetTextPaintsAtOnceAndAMissingTextIsEmpty) {
    const HWND label = AddLabel("", 10, 10);
    // The test requires SkinLabel to return 1 before going on.
    ASSERT_EQ(SkinLabel(label), 1);
    host_->FillCache(kCacheMarker);
    // No messages are pumped: WM_SETTEXT itself must leave the text in the cache.
    SendMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("WWWW"));
    const RECT ink = BoundsOf(host_->cacheDc(), Area(10, 10), &IsDark);
    EXPECT_FALSE(IsRectEmpty(&ink)) << "drawn before anything is pumped";
    EXPECT_LE(ink.left, 10 + 2);

    // A null text is treated as empty: no ink, and the background shows again at (30, 15).
    SendMessageA(label, WM_SETTEXT, 0, 0);
    const RECT none = BoundsOf(host_->cacheDc(), Area(10, 10), &IsDark);
    EXPECT_TRUE(IsRectEmpty(&none));
    EXPECT_EQ(host_->CacheAt(30, 15), kFrameColour);
}

TEST_F(LabelPaintTest, DirtyLabelsDrawAnewCleanOnesComeFromTheCache) {
    const HWND label = AddLabel("WWWW", 10, 10);
    SkinLabel(label);
    const LabelItem& item = *LabelItemOf(label);
    // A freshly skinned label is dirty; a synchronous redraw draws it and clears the flag.
    EXPECT_EQ(item.dirty, 1);
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(item.dirty, 0);
    const RECT ink = BoundsOf(host_->cacheDc(), Area(10, 10), &IsDark);
    ASSERT_FALSE(IsRectEmpty(&ink));

    // Erased under an inactive owner: still clean, so the window shows the cache.
    constexpr COLORREF kOther = RGB(1, 200, 3);
    host_->FillCache(kOther);
    host_->entry().active = 0;
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(item.dirty, 0);
    // The owner is inactive, so the erase leaves the label clean and the window shows the cache as
    // it stands: (100, 10) in the label is host (110, 20), which holds kOther.
    EXPECT_EQ(GetPixel(base::WindowDc::OfClient(label).get(), 100, 10), kOther);

    // Under an active owner the erase marks it, and the paint draws it again.
    host_->entry().active = 1;
    // With the owner active the erase marks the label dirty and the paint draws it again, clearing
    // the flag; the cache at (110, 15) returns to the frame colour instead of kOther.
    RedrawWindow(label, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(item.dirty, 0);
    EXPECT_EQ(host_->CacheAt(110, 15), kFrameColour);
}

// A label shown again over the same background takes back the picture it drew; over
// another background, or with another text, it draws again.
TEST_F(LabelPaintTest, AShownAgainLabelLooksAsDrawnAndFollowsItsBackgroundAndText) {
    const HWND label = AddLabel("WWWW", 10, 10);
    SkinLabel(label);
    const auto picture = [&] { return CachePixels({10, 10, 130, 30}); };
    PaintLabel(label);
    const std::vector<COLORREF> drawn = picture();
    const RECT ink = BoundsOf(host_->cacheDc(), Area(10, 10), &IsDark);
    ASSERT_FALSE(IsRectEmpty(&ink));
    host_->FillCache(kCacheMarker);
    // The cache was wiped with the marker, yet repainting restores the earlier picture pixel for
    // pixel.
    PaintLabel(label);
    EXPECT_EQ(picture(), drawn);

    constexpr COLORREF kOther = RGB(200, 220, 30);
    // A new frame picture is a new background: the label draws again over it, with its text in the
    // same place.
    FillFramePicture(kOther);
    PaintLabel(label);
    EXPECT_EQ(host_->CacheAt(125, 12), kOther);
    const RECT onOther = BoundsOf(host_->cacheDc(), Area(10, 10), &IsDark);
    EXPECT_TRUE(EqualRect(&onOther, &ink)) << "the same text over the new background";

    // New text also makes the label draw again: one W ends left of where four did.
    SendMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("W"));
    PaintLabel(label);
    const RECT shorter = BoundsOf(host_->cacheDc(), Area(10, 10), &IsDark);
    EXPECT_LT(shorter.right, ink.right);
}

// Buttons too take back the picture drawn over the same background in the same state.
TEST_F(ControlPaintTest, AButtonPaintedAgainLooksAsDrawnAndFollowsItsBackgroundAndState) {
    const HWND gradient = host_->AddChild("BUTTON", BS_PUSHBUTTON, 10, 10, 80, 30, "WW");
    const HWND radio = host_->AddChild("BUTTON", BS_AUTORADIOBUTTON, 10, 50, 80, 20, "WW");
    SkinCheckBoxesAndRadios(host_->index(), host_->hwnd());
    SkinPushButton(gradient, {}, 1, {}, 0, kNoGlowColour, 0);
    const RECT button{0, 0, 80, 30};
    const auto paintBoth = [&](int state) {
        // The gradient button paints through its own client DC; its picture lands in the cache at
        // (10, 10).
        PaintGradientButton(gradient, base::WindowDc::OfClient(gradient).get(), state, button);
        PaintRadioButton(radio, state);
    };
    const auto picture = [&] { return CachePixels({10, 10, 90, 70}); };
    paintBoth(0);
    const std::vector<COLORREF> drawn = picture();
    // Over an unchanged background and in the same state, both buttons restore the picture they
    // drew, even though the cache was wiped.
    host_->FillCache(kCacheMarker);
    paintBoth(0);
    EXPECT_EQ(picture(), drawn);

    paintBoth(kHotState);
    const std::vector<COLORREF> hot = picture();
    EXPECT_NE(hot, drawn);
    // Going back from hot to normal gives the normal picture again, not the hot one.
    paintBoth(0);
    EXPECT_EQ(picture(), drawn) << "back from the hot look";

    constexpr COLORREF kOther = RGB(200, 220, 30);
    // A new frame picture makes both buttons draw again, and the areas beside their captions take
    // the new colour.
    FillFramePicture(kOther);
    paintBoth(0);
    EXPECT_EQ(host_->CacheAt(85, 25), kOther) << "beside the gradient button's caption";
    EXPECT_EQ(host_->CacheAt(85, 60), kOther) << "beside the radio button's caption";
}

TEST_F(LabelPaintTest, AGivenBlackGlowIsDrawn) {
    const HWND plain = AddLabel("WWWW", 10, 10);
    const HWND glowing = AddLabel("WWWW", 10, 40);
    SkinLabel(plain);
    SkinLabel(glowing, "宋体", 12, 0, 0xFFFFFF, 0x000000);
    PaintLabel(plain);
    PaintLabel(glowing);
    // Counts the pixels in a label's 120 x 20 area that differ from the frame colour; the glowing
    // label must change more of them.
    const auto shaded = [&](int y) {
        int count = 0;
        for (int row = y; row < y + 20; ++row) {
            for (int x = 10; x < 130; ++x) {
                count += host_->CacheAt(x, row) != kFrameColour ? 1 : 0;
            }
        }
        return count;
    };
    EXPECT_GT(shaded(40), shaded(10)) << "the halo spreads beyond the letters";
}

// Wine's GDI+ draws a carriage return as a box and leaves empty lines out: line breaks
// and blank lines must look the same whichever way the text ends its lines.
TEST_F(LabelPaintTest, LineBreaksAndBlankLinesLookAlikeWithOrWithoutCarriageReturns) {
    struct Case {
        const char* text;
        const char* lookAlike;
    };
    // Each pair must match pixel for pixel: a blank line is written as a line holding one space,
    // and a leading break as a space before it.
    const Case cases[] = {
        {"WW\r\nWW", "WW\nWW"},
        {"WW\r\n\r\nWW", "WW\n \nWW"},
        {"\r\nWW", " \nWW"},
    };
    for (const Case& c : cases) {
        // The two labels are the same size, 70 pixels apart vertically, so their cache areas can
        // be compared at the same offsets.
        const HWND label = host_->AddChild("Static", 0, 10, 10, 120, 60, c.text);
        const HWND lookAlike = host_->AddChild("Static", 0, 10, 80, 120, 60, c.lookAlike);
        SkinLabel(label);
        SkinLabel(lookAlike);
        host_->FillCache(kCacheMarker);
        PaintLabel(label);
        PaintLabel(lookAlike);
        const RECT ink = BoundsOf(host_->cacheDc(), {10, 10, 130, 70}, &IsDark);
        ASSERT_FALSE(IsRectEmpty(&ink)) << c.text;
        int differing = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 120; ++x) {
                differing += host_->CacheAt(10 + x, 10 + y) != host_->CacheAt(10 + x, 80 + y);
            }
        }
        EXPECT_EQ(differing, 0) << c.text;
        // Both labels are destroyed so the next case's labels do not stack on them.
        DestroyWindow(label);
        DestroyWindow(lookAlike);
    }
}

class MenuItemTest : public ControlPaintTest {
protected:
    // Builds a popup menu and a registry record with two items, a separator first and then a plain
    // item; each menu item's data names its record as item in the low word and menu in the high
    // word.
    void SetUp() override {
        ControlPaintTest::SetUp();
        menu_ = CreatePopupMenu();
        SkinnedMenu& record = skinnedMenuRegistry.AppendNew();
        record.menu = menu_;
        for (int separator : {1, 0}) {
            SkinnedMenuItem& item = record.items.AppendNew();
            item.text = "WWWW";
            item.fontName = "宋体";
            item.fontSize = 12;
            item.separator = separator;
        }
        AppendMenuA(menu_, MF_OWNERDRAW, 101, reinterpret_cast<LPCSTR>(MAKELONG(1, 1)));
        AppendMenuA(menu_, MF_OWNERDRAW, 102, reinterpret_cast<LPCSTR>(MAKELONG(2, 1)));
    }
    // The menu is destroyed before the base teardown runs.
    void TearDown() override {
        DestroyMenu(menu_);
        ControlPaintTest::TearDown();
    }

    // A draw request for one 120 x 24 menu item on the canvas; for menus, hwndItem carries the
    // menu handle.
    DRAWITEMSTRUCT ItemOn(const MemoryCanvas& canvas, UINT id, ULONG_PTR data) const {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_MENU;
        item.itemID = id;
        item.hwndItem = reinterpret_cast<HWND>(menu_);
        item.hDC = canvas.dc();
        item.rcItem = {0, 0, kWidth, kHeight};
        item.itemData = data;
        return item;
    }

    static constexpr int kWidth = 120;
    static constexpr int kHeight = 24;
    HMENU menu_ = nullptr;
};

TEST_F(MenuItemTest, SeparatorHighlightAndCheckMark) {
    MemoryCanvas separator(kWidth, kHeight);
    DispatchDrawItem(host_->index(), ItemOn(separator, 101, MAKELONG(1, 1)));
    // The separator line in the middle row must be darker than the row 3 pixels above it.
    const COLORREF line = PixelAt(separator.dc(), 60, kHeight / 2);
    const COLORREF above = PixelAt(separator.dc(), 60, kHeight / 2 - 3);
    EXPECT_LT(GetRValue(line) + GetGValue(line), GetRValue(above) + GetGValue(above));
    EXPECT_EQ(PixelAt(separator.dc(), 10, kHeight / 2), PixelAt(separator.dc(), 10, 3))
        << "the line starts at x 22";

    MemoryCanvas plain(kWidth, kHeight);
    DispatchDrawItem(host_->index(), ItemOn(plain, 102, MAKELONG(2, 1)));
    MENUITEMINFOA state{};
    state.cbSize = sizeof(state);
    state.fMask = MIIM_STATE;
    state.fState = MFS_HILITE | MFS_CHECKED;
    // Highlight and check are set on item 102 by command, and the item is drawn again on a fresh
    // canvas.
    SetMenuItemInfoA(menu_, 102, FALSE, &state);
    MemoryCanvas marked(kWidth, kHeight);
    DispatchDrawItem(host_->index(), ItemOn(marked, 102, MAKELONG(2, 1)));
    EXPECT_NE(PixelAt(marked.dc(), 60, 1), PixelAt(plain.dc(), 60, 1)) << "highlight";
    // The check mark is looked for in the 14 x 14 square at the item's left, as bluish pixels.
    const RECT mark = BoundsOf(marked.dc(), {3, 5, 17, 19}, [](COLORREF c) {
        return GetBValue(c) > GetRValue(c) + 40 && GetGValue(c) < 200;
    });
    EXPECT_FALSE(IsRectEmpty(&mark)) << "the tinted check mark";
}

TEST_F(MenuItemTest, ItemDataThatNamesNoItemDrawsNothing) {
    // Item 3 of menu 1, item 1 of menu 2, a negative menu index, nothing.
    const ULONG_PTR data[] = {0x00010003, 0x00020001, 0xFFFF0001, 0};
    for (ULONG_PTR itemData : data) {
        MemoryCanvas canvas(kWidth, kHeight);
        // A new canvas's pixel is taken first, and neither the dispatch nor a direct paint may
        // change it.
        const COLORREF before = PixelAt(canvas.dc(), 60, 12);
        DispatchDrawItem(host_->index(), ItemOn(canvas, 102, itemData));
        PaintMenuItem(ItemOn(canvas, 102, itemData), canvas.dc());
        EXPECT_EQ(PixelAt(canvas.dc(), 60, 12), before) << itemData;
        EXPECT_EQ(PixelAt(canvas.dc(), 5, 5), before) << itemData;
    }
}

}  // namespace
}  // namespace vendaxo::skin::test
