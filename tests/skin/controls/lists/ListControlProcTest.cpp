// The list-control procedure: what reaches the control's own procedure, the record's
// fields after the messages it follows, and the frame it paints into the owner's cache.
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "skin/controls/basic/ControlRecords.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"

namespace vendaxo::skin::test {
namespace {

// Same packing as elsewhere: a negative coordinate travels as its 16-bit value and comes back
// negative when read as a signed half.
LPARAM Point(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

class ListControlProcTest : public ListsTest {
protected:
    // A list box at (20, 20) with a client edge and, when asked, a vertical scroll bar.
    HWND AddListBox(DWORD style = 0, DWORD exStyle = WS_EX_CLIENTEDGE) {
        // A 120 x 90 list box at (20, 20) in the host. The 30 items give it more lines than it
        // shows.
        const HWND list = Add("ListBox", style, 20, 20, 120, 90, "", exStyle);
        for (int n = 0; n < 30; ++n) {
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
        }
        return list;
    }
    ListControlItem& Record(HWND control) {
        // Dereferences At's result unchecked, so call it only after SkinListControls has given the
        // list its index.
        return *Entry().listControlItems.At(PropOf(control, prop::kHwLbId));
    }
};

// The skinned procedure swallows WM_NCPAINT and passes everything else on.
TEST_F(ListControlProcTest, MessagesReachTheControlExceptTheNonClientPaint) {
    const HWND list = AddListBox();
    MessageRecorder spy(list);
    SkinListControls(Index(), Host());
    SendMessageA(list, WM_NCPAINT, 1, 0);
    // RDW_FRAME asks for a frame paint too, and that also must not reach the list. The client
    // paint still does.
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(5, 5));
    SendMessageA(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    EXPECT_EQ(spy.Count(WM_NCPAINT), 0);
    EXPECT_GE(spy.Count(WM_PAINT), 1);
    EXPECT_EQ(spy.Count(WM_MOUSEMOVE), 1);
    EXPECT_EQ(spy.Count(WM_SETTEXT), 1);
}

TEST_F(ListControlProcTest, FieldsFollowFocusHoverKeysAndTheMouse) {
    const HWND list = AddListBox();
    SkinListControls(Index(), Host());
    ListControlItem& item = Record(list);
    // Cleared so the key checks below see repaintDue set by the key message itself.
    item.repaintDue = 0;

    // An x of -5 proves the coordinates are read as signed 16-bit halves rather than as unsigned
    // words.
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(-5, 7));
    EXPECT_EQ(item.mouseX, -5);  // signed halves
    EXPECT_EQ(item.mouseY, 7);
    EXPECT_EQ(item.hot, 1);
    // Entering sets both the current and the last hovered child to this list's index, with the
    // list-control hover kind.
    EXPECT_EQ(Entry().hoveredChild, PropOf(list, prop::kHwLbId));
    EXPECT_EQ(Entry().lastHoveredChild, PropOf(list, prop::kHwLbId));
    EXPECT_EQ(Entry().hoveredChildKind, kListControlHover);

    SendMessageA(list, WM_MOUSEHOVER, 0, 0);
    EXPECT_EQ(item.hoverRested, 1);
    SendMessageA(list, WM_MOUSELEAVE, 0, 0);
    // A leave resets the mouse position to -1, -1 and clears hoverRested, hot and the entry's last
    // hovered child.
    EXPECT_EQ(item.hoverRested, 0);
    EXPECT_EQ(item.mouseX, -1);
    EXPECT_EQ(item.mouseY, -1);
    EXPECT_EQ(item.hot, 0);
    EXPECT_EQ(Entry().lastHoveredChild, 0);

    SendMessageA(list, WM_SETFOCUS, 0, 0);
    EXPECT_EQ(item.focused, 1);
    SendMessageA(list, WM_KILLFOCUS, 0, 0);
    EXPECT_EQ(item.focused, 0);

    // Any key sets repaintDue, but only an arrow key sets arrowKeyDown.
    SendMessageA(list, WM_KEYDOWN, 'A', 0);
    EXPECT_EQ(item.repaintDue, 1);
    EXPECT_EQ(item.arrowKeyDown, 0);
    SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(item.arrowKeyDown, 1);
    // Cleared so the key-up is seen to set it again.
    item.repaintDue = 0;
    SendMessageA(list, WM_KEYUP, VK_DOWN, 0);
    EXPECT_EQ(item.arrowKeyDown, 0);
    EXPECT_EQ(item.repaintDue, 1);
}

TEST_F(ListControlProcTest, TheHotScrollPartFollowsTheNonClientMouseAndSurvivesALeave) {
    const HWND list = AddListBox(WS_VSCROLL);
    SkinListControls(Index(), Host());
    ListControlItem& item = Record(list);
    // A paint stores the bar's part rectangles, which the hit test reads.
    SendMessageA(list, WM_NCPAINT, 1, 0);
    RECT bounds{};
    GetWindowRect(list, &bounds);
    // WM_NCMOUSEMOVE carries screen coordinates, so the point is taken from the window rectangle:
    // 6 pixels in from the top-right corner, where the vertical bar's first arrow lies. The record
    // names that part 3.
    const LPARAM firstArrow = Point(bounds.right - 6, bounds.top + 6);
    SendMessageA(list, WM_NCMOUSEMOVE, HTVSCROLL, firstArrow);
    EXPECT_EQ(item.hotScrollPart, 3);

    // A leave repaints the bars plain but keeps the part; the next move clears it.
    SendMessageA(list, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(item.hotScrollPart, 3);
    // A move in the client area clears the hot part.
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(10, 10));
    EXPECT_EQ(item.hotScrollPart, 0);

    SendMessageA(list, WM_NCMOUSEMOVE, HTVSCROLL, firstArrow);
    // A move onto the border (HTBORDER) clears the hot part as well.
    SendMessageA(list, WM_NCMOUSEMOVE, HTBORDER, firstArrow);
    EXPECT_EQ(item.hotScrollPart, 0);
    SendMessageA(list, WM_NCMOUSEMOVE, HTVSCROLL, firstArrow);
    // Unlike WM_MOUSELEAVE, a non-client leave clears the part.
    SendMessageA(list, WM_NCMOUSELEAVE, 0, 0);
    EXPECT_EQ(item.hotScrollPart, 0);
}

TEST_F(ListControlProcTest, TheFramePaintsAGreyOrThemeOutlineOnAWhiteRingIntoTheCache) {
    const HWND list = AddListBox();
    // No extended style, so this list box has no client edge.
    const HWND borderless = Add("ListBox", 0, 200, 20, 100, 80, "", 0);
    SkinListControls(Index(), Host());
    const int index = PropOf(list, prop::kHwLbId);
    host_->FillCache(kCacheMarker);
    // The list's window starts at x 20 in the cache, so x 20 is the outline and x 21 the white
    // ring inside it. (80, 60) lies in the client area, which the frame painter leaves alone.
    PaintListFrame(Index(), index, 0, 0);
    EXPECT_EQ(host_->CacheAt(20, 50), RGB(165, 165, 165));  // outline
    EXPECT_EQ(host_->CacheAt(21, 50), RGB(255, 255, 255));  // ring
    EXPECT_EQ(host_->CacheAt(80, 60), kCacheMarker);        // client area left alone

    // With the last argument 1 the outline is themeColour blended at 200 with white, allowed to
    // differ by 2 per channel.
    PaintListFrame(Index(), index, 0, 1);
    EXPECT_TRUE(ColourNear(host_->CacheAt(20, 50), Blend(themeColour, 200, RGB(255, 255, 255)), 2));

    host_->FillCache(kCacheMarker);
    // A list without an edge gets no frame, so its left edge keeps the marker.
    PaintListFrame(Index(), PropOf(borderless, prop::kHwLbId));
    EXPECT_EQ(host_->CacheAt(200, 50), kCacheMarker);
}

TEST_F(ListControlProcTest, TheHoverFrameIsPaintedOncePerEntry) {
    const HWND list = AddListBox();
    SkinListControls(Index(), Host());
    // The first move is a hover entry and paints the hover frame.
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(10, 10));
    host_->FillCache(kCacheMarker);
    // A second move in the same list is not a new entry, so the frame is not repainted.
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(12, 10));
    EXPECT_EQ(host_->CacheAt(20, 50), kCacheMarker);
    // Coming from another kind with the same list index repaints.
    Entry().hoveredChildKind = kButtonHover;
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(12, 10));
    EXPECT_NE(host_->CacheAt(20, 50), kCacheMarker);
}

TEST_F(ListControlProcTest, MessagesOfAWindowWhosePropertiesNameAnotherRecordPassOn) {
    const HWND list = AddListBox();
    const HWND other = AddListBox();
    SkinListControls(Index(), Host());
    MessageRecorder spy(list);
    // The list's properties now name the other list's record.
    WriteProp(list, prop::kHwLbId, PropOf(other, prop::kHwLbId));
    // A copy taken before the messages, so changes to the other record would show.
    const ListControlItem before = Record(other);
    SendMessageA(list, WM_MOUSEMOVE, 0, Point(3, 4));
    SendMessageA(list, WM_SETFOCUS, 0, 0);
    // The messages leave the other list's record as it was.
    EXPECT_EQ(Record(other).mouseX, before.mouseX);
    EXPECT_EQ(Record(other).focused, before.focused);
    // 99 names no record, yet the message still reaches the control's own procedure.
    WriteProp(list, prop::kHwLbId, 99);
    SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(spy.Count(WM_KEYDOWN), 1);
}

TEST_F(ListControlProcTest, ATreeViewsDestructionMarksItsImageSet) {
    const HWND tree = Add(WC_TREEVIEWA, 0, 10, 10, 100, 100);
    const HWND otherTree = Add(WC_TREEVIEWA, 0, 120, 10, 100, 100);
    SkinListControls(Index(), Host());
    // A tree image set is bound to the first tree, and the test reads it back through At(1).
    treeImageSets.AppendNew().treeWindow = tree;
    DestroyWindow(otherTree);
    // Destroying a different tree leaves the set unmarked.
    EXPECT_EQ(treeImageSets.At(1)->destroyed, 0);
    DestroyWindow(tree);
    EXPECT_EQ(treeImageSets.At(1)->destroyed, 1);
}

}  // namespace
}  // namespace vendaxo::skin::test
