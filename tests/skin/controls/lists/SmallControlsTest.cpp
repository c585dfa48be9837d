// Up-down controls, toolbars, grey icons, transparent children and the tree-view
// painter.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "skin/controls/lists/GenericControlSkin.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/ToolbarPainter.h"
#include "skin/controls/lists/TransparentChildren.h"
#include "skin/controls/lists/TreeViewPainter.h"
#include "skin/controls/lists/UpDownSkin.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::MemoryCanvas;

// Packs a client point as mouse messages carry it. Each coordinate is cut to 16 bits, so -4
// travels as 0xFFFC, as it would for a point above the control.
LPARAM Point(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Sums the three channels as a rough brightness. The tests compare it with the grey ground's 384
// to tell whether a paint came out darker.
int Sum(COLORREF c) {
    return GetRValue(c) + GetGValue(c) + GetBValue(c);
}

// The brush is deleted right after the fill, so repeated canvases leave no brush behind.
void Fill(HDC dc, int width, int height, COLORREF colour) {
    const HBRUSH brush = CreateSolidBrush(colour);
    const RECT all{0, 0, width, height};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
}

// Uses ListsTest's host window, registry entry and helpers (Add, Index, Host, Entry, host_) as
// they are.
class SmallControlsTest : public ListsTest {};

// A 31-pixel-high up-down splits after row 15: rows 0 to 15 hit half 0 and row 16 hits half 1. A
// 41-pixel-wide horizontal one splits the same way after column 20. A point above the control (y =
// -4) still counts as the first half.
TEST_F(SmallControlsTest, AnUpDownsHalvesMeetBelowTheMiddleRow) {
    const HWND vertical = Add(UPDOWN_CLASSA, 0, 10, 10, 20, 31);
    const HWND horizontal = Add(UPDOWN_CLASSA, UDS_HORZ, 50, 10, 41, 20);
    SkinUpDowns(Index(), Host());
    // The property holds the up-down's position in the entry's upDownItems, the index that every
    // up-down call takes.
    const int v = PropOf(vertical, prop::kHwLbId);
    const int h = PropOf(horizontal, prop::kHwLbId);
    EXPECT_EQ(HitTestUpDown(Index(), v, Point(10, 15)), 0);
    EXPECT_EQ(HitTestUpDown(Index(), v, Point(10, 16)), 1);
    EXPECT_EQ(HitTestUpDown(Index(), v, Point(10, -4)), 0);
    EXPECT_EQ(HitTestUpDown(Index(), h, Point(20, 5)), 0);
    EXPECT_EQ(HitTestUpDown(Index(), h, Point(21, 5)), 1);
    // The UDS_HORZ style is recorded on the item when it is skinned.
    EXPECT_EQ(Entry().upDownItems.At(h)->horizontal, 1);
}

TEST_F(SmallControlsTest, ThePressedHalfComesFromTheClickPoint) {
    const HWND upDown = Add(UPDOWN_CLASSA, 0, 10, 10, 20, 40);
    MessageRecorder spy(upDown);
    SkinUpDowns(Index(), Host());
    const int index = PropOf(upDown, prop::kHwLbId);
    UpDownItem& record = *Entry().upDownItems.At(index);
    const RECT place = PlaceInHost(Host(), upDown);
    // The control is 40 pixels high, so row 21 lies in the second half and row 1 in the first.
    // Both lambdas read the host's cache where the control lies.
    const auto secondHalf = [&] { return host_->CacheAt(place.left + 3, place.top + 21); };
    const auto firstHalf = [&] { return host_->CacheAt(place.left + 3, place.top + 1); };

    // An idle paint comes first, giving the look of the second half to compare against.
    PaintUpDown(Index(), index, 0, 0);
    const COLORREF idleSecond = secondHalf();
    record.hot = 1;
    record.pressed = 1;
    // The click point (10, 30) lies in the second half, so a pressed paint must change that half.
    record.clickPoint = static_cast<LONG>(Point(10, 30));
    PaintUpDown(Index(), index);  // as WM_PAINT does
    const COLORREF pressedSecond = secondHalf();
    EXPECT_NE(pressedSecond, idleSecond);
    // A mouse move over the first half paints that half; a paint then goes back to
    // the half of the click.
    SendMessageA(upDown, WM_MOUSEMOVE, 0, Point(10, 5));
    // Meanwhile the second half is painted idle again.
    EXPECT_EQ(secondHalf(), idleSecond);
    PaintUpDown(Index(), index);
    EXPECT_EQ(secondHalf(), pressedSecond);
    EXPECT_NE(firstHalf(), kCacheMarker);

    // A release at another point clears the pressed flag and moves the click point to where the
    // button went up.
    SendMessageA(upDown, WM_LBUTTONDOWN, MK_LBUTTON, Point(10, 30));
    SendMessageA(upDown, WM_LBUTTONUP, 0, Point(12, 31));
    EXPECT_EQ(record.pressed, 0);
    EXPECT_EQ(record.clickPoint, static_cast<LONG>(Point(12, 31)));
    // The recorder was set before skinning, so its counts show what reaches the earlier window
    // procedure. WM_NCPAINT is answered with 1 and kept back, while the button-down goes on
    // exactly once.
    EXPECT_EQ(SendMessageA(upDown, WM_NCPAINT, 1, 0), 1);
    EXPECT_EQ(spy.Count(WM_NCPAINT), 0);
    EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 1);
}

TEST_F(SmallControlsTest, AnUpDownRepaintsOncePerHalfEntered) {
    const HWND upDown = Add(UPDOWN_CLASSA, 0, 10, 10, 20, 40);
    SkinUpDowns(Index(), Host());
    const RECT place = PlaceInHost(Host(), upDown);
    SendMessageA(upDown, WM_MOUSEMOVE, 0, Point(10, 5));
    // The marker, set after the first move, shows whether a later move paints anything.
    host_->FillCache(kCacheMarker);
    // A move within the same half paints nothing, so the marker stays. Crossing to row 30, in the
    // other half, repaints.
    SendMessageA(upDown, WM_MOUSEMOVE, 0, Point(11, 6));
    EXPECT_EQ(host_->CacheAt(place.left + 3, place.top + 3), kCacheMarker);
    SendMessageA(upDown, WM_MOUSEMOVE, 0, Point(11, 30));
    EXPECT_NE(host_->CacheAt(place.left + 3, place.top + 3), kCacheMarker);
    EXPECT_EQ(Entry().hoveredChildKind, 8);
    // Leaving clears the hovered child and the hot flag. At(1) is the record of this up-down, the
    // only one registered.
    SendMessageA(upDown, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Entry().lastHoveredChild, 0);
    EXPECT_EQ(Entry().upDownItems.At(1)->hot, 0);
}

// Every pixel is pure red, so any red found on a canvas came from the icon.
COLORREF RedIcon(int, int) {
    return RGB(255, 0, 0);
}

// A toolbar on the host with one 16 x 16 red icon and the given buttons.
HWND MakeToolbar(HWND host, DWORD style, const std::vector<TBBUTTON>& buttons, HIMAGELIST& images) {
    // CCS_NORESIZE and CCS_NOPARENTALIGN keep the toolbar at the given place and size instead of
    // letting it stretch along the host's top.
    const HWND toolbar = CreateWindowExA(
        0, TOOLBARCLASSNAMEA, "",
        WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER | style, 10, 10,
        380, 60, host, nullptr, nullptr, nullptr);
    // The control needs the structure size before TB_ADDBUTTONSA can read the buttons.
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    const HICON icon = MakeIcon(&RedIcon);
    ImageList_AddIcon(images, icon);
    // The image list holds its own copy of the icon, so the icon is destroyed at once. The caller
    // owns `images` and destroys it after the toolbar.
    DestroyIcon(icon);
    SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    SendMessageA(toolbar, TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    return toolbar;
}

// Image 0 is the one icon that MakeToolbar puts in the list.
TBBUTTON Button(int command, BYTE state, BYTE style, int image = 0) {
    TBBUTTON button{};
    button.iBitmap = image;
    button.idCommand = command;
    button.fsState = state;
    button.fsStyle = style;
    return button;
}

// The rectangle is in toolbar client coordinates, the same as the canvases below, which take the
// client size.
RECT ItemRect(HWND toolbar, int index) {
    RECT rect{};
    SendMessageA(toolbar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

// There are six buttons: one hidden, one pressed and checked, one disabled (its state lacks
// TBSTATE_ENABLED), a separator, a drop-down, and one with style 0x10 alone. Each is painted on
// its own grey canvas.
TEST_F(SmallControlsTest, ToolbarButtonsArePaintedByTheirStates) {
    HIMAGELIST images = nullptr;
    const HWND toolbar =
        MakeToolbar(Host(), 0,
                    {Button(1, TBSTATE_ENABLED | TBSTATE_HIDDEN, BTNS_BUTTON),
                     Button(2, TBSTATE_ENABLED | TBSTATE_PRESSED | TBSTATE_CHECKED, BTNS_CHECK),
                     Button(3, 0, BTNS_BUTTON), Button(0, TBSTATE_ENABLED, BTNS_SEP),
                     Button(5, TBSTATE_ENABLED, BTNS_DROPDOWN), Button(6, TBSTATE_ENABLED, 0x10)},
                    images);
    SkinToolbars(Index(), Host());
    // Skinning keeps the toolbar's image list in a window property.
    ASSERT_EQ(ReadHandleProp<HIMAGELIST>(toolbar, prop::kKjWtjb), images);
    RECT client{};
    GetClientRect(toolbar, &client);
    constexpr COLORREF kGround = RGB(128, 128, 128);
    // Each call paints one button on a fresh canvas the size of the client area, filled grey
    // first, so anything not grey was drawn by that button.
    const auto paint = [&](int index, bool hot = false) {
        MemoryCanvas canvas(client.right, client.bottom);
        Fill(canvas.dc(), client.right, client.bottom, kGround);
        PaintToolbarButton(toolbar, index, canvas.dc(), hot);
        return canvas;
    };
    // Samples every third pixel in each direction and is true when every sample is still the
    // ground.
    const auto untouched = [&](const MemoryCanvas& canvas) {
        for (int y = 0; y < client.bottom; y += 3) {
            for (int x = 0; x < client.right; x += 3) {
                if (vendaxo::test::PixelAt(canvas.dc(), x, y) != kGround) {
                    return false;
                }
            }
        }
        return true;
    };
    // A hidden button draws nothing.
    EXPECT_TRUE(untouched(paint(0)));

    // Pressed and checked: the pressed gradient alone, dark at the top.
    const RECT pressed = ItemRect(toolbar, 1);
    const MemoryCanvas pressedCanvas = paint(1);
    // Two rows below the top, in the middle column, the pressed face is darker than the ground.
    EXPECT_LT(Sum(vendaxo::test::PixelAt(pressedCanvas.dc(), (pressed.left + pressed.right) / 2,
                                         pressed.top + 2)),
              Sum(kGround));

    // Disabled: the icon in grey.
    const RECT disabled = ItemRect(toolbar, 2);
    const MemoryCanvas disabledCanvas = paint(2);
    const COLORREF icon = vendaxo::test::PixelAt(
        disabledCanvas.dc(), disabled.left + (disabled.right - disabled.left) / 2,
        disabled.top + 9);
    // The red icon comes out as grey 85, the mean of its channels, (255 + 0 + 0) / 3.
    EXPECT_EQ(icon, RGB(85, 85, 85));

    // A separator: an etched vertical line in its middle.
    const RECT separator = ItemRect(toolbar, 3);
    const MemoryCanvas separatorCanvas = paint(3);
    // Two pixels are taken off the width before halving, which places the sample at the start of a
    // 2-pixel line centred in the separator.
    const int middle = separator.left + (separator.right - separator.left - 2) / 2;
    EXPECT_LT(Sum(vendaxo::test::PixelAt(separatorCanvas.dc(), middle, separator.top + 10)),
              Sum(kGround));

    // A drop-down button: its arrow 8 pixels left of the right edge.
    const RECT dropDown = ItemRect(toolbar, 4);
    const MemoryCanvas dropCanvas = paint(4);
    // A 5-row arrow is centred vertically. The check reads its second row, 3 pixels into the 8
    // pixels kept at the right.
    const int arrowTop = dropDown.top + (dropDown.bottom - dropDown.top - 5) / 2;
    EXPECT_EQ(vendaxo::test::PixelAt(dropCanvas.dc(), dropDown.right - 8 + 3, arrowTop + 1),
              RGB(0x33, 0x33, 0x33));
    // The enabled icon keeps its colours.
    EXPECT_EQ(
        vendaxo::test::PixelAt(dropCanvas.dc(),
                               dropDown.left + (dropDown.right - dropDown.left - 16 - 10) / 2 + 8,
                               dropDown.top + 9),
        RGB(255, 0, 0));

    // Style 0x10 alone: a face when hot, but no icon.
    const RECT autosize = ItemRect(toolbar, 5);
    // Painted hot, the button must show a face, yet no red icon pixel may appear anywhere in its
    // rectangle.
    const MemoryCanvas autosizeCanvas = paint(5, true);
    bool red = false;
    for (int x = autosize.left; x < autosize.right; ++x) {
        for (int y = autosize.top; y < autosize.bottom; ++y) {
            red = red || vendaxo::test::PixelAt(autosizeCanvas.dc(), x, y) == RGB(255, 0, 0);
        }
    }
    EXPECT_FALSE(red);
    EXPECT_FALSE(untouched(autosizeCanvas));
    DestroyWindow(toolbar);
    ImageList_Destroy(images);
}

TEST_F(SmallControlsTest, AToolbarIsDrawnAnewOnlyAfterWhatCanChangeItsLook) {
    HIMAGELIST images = nullptr;
    const HWND toolbar = MakeToolbar(Host(), 0, {Button(1, TBSTATE_ENABLED, BTNS_BUTTON)}, images);
    MessageRecorder spy(toolbar);
    SkinToolbars(Index(), Host());
    // The kKjLbId property gives the toolbar's slot in genericControlItems.
    GenericControlItem& record = *Entry().genericControlItems.At(PropOf(toolbar, prop::kKjLbId));
    // Skinning leaves a repaint due, and the redraw below uses it up.
    EXPECT_EQ(record.repaintDue, 1);
    RedrawWindow(toolbar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(record.repaintDue, 0);
    // The paint is done by the skin and never reaches the earlier procedure that the recorder
    // watches.
    EXPECT_EQ(spy.Count(WM_PAINT), 0);
    const RECT place = PlaceInHost(Host(), toolbar);
    EXPECT_NE(host_->CacheAt(place.left + 200, place.top + 20), kCacheMarker);

    // A move starts leave tracking and marks a repaint as due. The leave then ends the tracking.
    SendMessageA(toolbar, WM_MOUSEMOVE, 0, Point(300, 20));
    EXPECT_EQ(record.leaveTracking, 1);
    EXPECT_EQ(record.repaintDue, 1);
    SendMessageA(toolbar, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.leaveTracking, 0);
    // The flag is cleared by hand so that the next check sees only what WM_SIZE does.
    record.repaintDue = 0;
    SendMessageA(toolbar, WM_SIZE, 0, MAKELPARAM(380, 60));
    EXPECT_EQ(record.repaintDue, 1);
    DestroyWindow(toolbar);
    ImageList_Destroy(images);
}

TEST_F(SmallControlsTest, AGenericButtonLosesItsOwnBackgroundColour) {
    const HWND button = Add("Button", BS_PUSHBUTTON, 10, 10, 100, 30, "");
    // A push button skinned on its own has no repaint due, and its colour key is the system
    // button-face colour.
    SkinGenericControl(button);
    const GenericControlItem& record = *Entry().genericControlItems.At(1);
    EXPECT_EQ(record.repaintDue, 0);
    EXPECT_EQ(record.colourKey, GetSysColor(COLOR_BTNFACE));
    // The kKjFuId property leads back to the registry entry.
    EXPECT_EQ(PropOf(button, prop::kKjFuId), Index());
    RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // Under the button's face, the default control fill over the frame picture.
    EXPECT_TRUE(ColourNear(host_->CacheAt(10 + 50, 10 + 15),
                           Blend(RGB(255, 255, 255), defaultBackgroundAlpha, kFrameColour), 3));
}

// The icon has four bands of four rows: red, white, mid grey, and then near-white on the left half
// and black on the right.
COLORREF GreyIconPixel(int x, int y) {
    if (y < 4) {
        return RGB(255, 0, 0);
    }
    if (y < 8) {
        return RGB(255, 255, 255);
    }
    if (y < 12) {
        return RGB(100, 100, 100);
    }
    return x < 8 ? RGB(250, 240, 245) : RGB(0, 0, 0);
}

// Grey drawing leaves white, grey and black pixels to the ground and turns coloured ones grey by
// the mean of their channels. Red gives 85, and (250, 240, 245) gives 245. The indeterminate state
// adds 20 to red, so 85 becomes 105 and 245 reaches the channel's top, 255.
TEST_F(SmallControlsTest, GreyIconsDropNeutralPixelsAndTintIndeterminateOnes) {
    const HICON icon = MakeIcon(&GreyIconPixel);
    constexpr COLORREF kGround = RGB(0, 200, 0);
    struct Case {
        BYTE state;
        COLORREF red;
        COLORREF nearWhite;
    };
    const Case cases[] = {{0, RGB(85, 85, 85), RGB(245, 245, 245)},
                          {TBSTATE_INDETERMINATE, RGB(105, 85, 85), RGB(255, 245, 245)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        MemoryCanvas canvas(20, 20);
        Fill(canvas.dc(), 20, 20, kGround);
        DrawGrayIcon(canvas.dc(), 2, 2, icon, c.state);
        // The icon is drawn at (2, 2), so each sample adds 2 to a point of GreyIconPixel.
        EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 2 + 5, 2 + 1), c.red);
        EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 2 + 5, 2 + 5), kGround);    // white
        EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 2 + 5, 2 + 9), kGround);    // grey
        EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 2 + 10, 2 + 14), kGround);  // black
        EXPECT_EQ(vendaxo::test::PixelAt(canvas.dc(), 2 + 3, 2 + 14), c.nearWhite);
    }
    DestroyIcon(icon);
}

TEST_F(SmallControlsTest, ATransparentChildsPaintReachesTheCacheOfItsCurrentOwner) {
    const HWND child =
        CreateColourWindow(Host(), 30, 40, 50, 20, RGB(0, 0, 255), WS_EX_TRANSPARENT);
    SkinTransparentChildren(Index(), Host());
    // Entries have been renumbered since: the child finds its owner afresh.
    WriteProp(child, prop::kHwFuId, Index() + 3);
    host_->FillCache(kCacheMarker);
    RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The child's blue reaches the cache under its middle, at host point (55, 50), and the
    // property is set back to the index that actually owns it.
    EXPECT_EQ(host_->CacheAt(30 + 25, 40 + 10), RGB(0, 0, 255));
    EXPECT_EQ(PropOf(child, prop::kHwFuId), Index());
    // Row 65 lies below the 20-pixel-high child, so the marker stays there.
    EXPECT_EQ(host_->CacheAt(30 + 25, 40 + 25), kCacheMarker);
}

TEST(TreeStateTest, StateBitsSplitIntoStateImagesAndFlags) {
    // TreeStateImageBits gives the 0x1000 to 0x3000 bits shifted right by 11, so 0x1000 gives 2
    // and 0x3000 gives 6. TreeStateBits keeps the low seven bits, so 0x7FFF gives 0x7F and the
    // state-image bits drop out beside TVIS_EXPANDED.
    EXPECT_EQ(TreeStateImageBits(0x2000), 4);
    EXPECT_EQ(TreeStateImageBits(0x1000), 2);
    EXPECT_EQ(TreeStateImageBits(0x3000), 6);
    EXPECT_EQ(TreeStateBits(0x7FFF), 0x7F);
    EXPECT_EQ(TreeStateBits(TVIS_EXPANDED | 0x3000), TVIS_EXPANDED);
}

TEST_F(SmallControlsTest, TheCaretItemOfAPaintedTreeIsHighlighted) {
    const HWND tree = Add(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_LINESATROOT, 20, 20, 200, 150);
    TVINSERTSTRUCTA insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("first item");
    const auto first = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    insert.item.pszText = const_cast<char*>("second item");
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    SkinListControls(Index(), Host());
    TreeView_SelectItem(tree, first);
    RECT label{};
    // TRUE asks for the rectangle of the label text alone.
    TreeView_GetItemRect(tree, first, &label, TRUE);
    host_->FillCache(kCacheMarker);
    PaintTreeView(tree);
    // Maps a tree client point into host coordinates: the tree's client origin on the screen, less
    // the host window's top-left corner, where the cache coordinates start.
    POINT origin{0, 0};
    ClientToScreen(tree, &origin);
    RECT host{};
    GetWindowRect(Host(), &host);
    const COLORREF highlight =
        host_->CacheAt(origin.x - host.left + label.right - 2, origin.y - host.top + label.top + 2);
    // The tolerance of 4 per channel allows for rounding in the blend.
    EXPECT_TRUE(ColourNear(highlight, Blend(0xFF8800, 120, kFrameColour), 4))
        << std::hex << highlight;
}

}  // namespace
}  // namespace vendaxo::skin::test
