// Skinned headers: the item under the mouse, the widened last item of a list view's
// header, the pressed look between button down and up, and the image list's owner.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "skin/controls/lists/HeaderSkin.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"

namespace vendaxo::skin::test {
namespace {

// Packs x and y into the low and high words of an LPARAM. The cast to WORD keeps a negative
// coordinate as its 16-bit two's-complement value, so -3 travels as 0xFFFD and a reader that takes
// signed halves gets -3 back.
LPARAM Point(int x, int y) {
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

// Index 100 lies past the end of the header's items, so each call appends. The first call gives
// 0-100 and the second 100-200.
void AddItem(HWND header, int width, const char* text) {
    HDITEMA item{};
    item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
    item.cxy = width;
    // pszText is declared non-const in HDITEMA, so the literal is cast. An insert only reads it.
    item.pszText = const_cast<char*>(text);
    item.fmt = HDF_LEFT | HDF_STRING;
    SendMessageA(header, HDM_INSERTITEMA, 100, reinterpret_cast<LPARAM>(&item));
}

void AddColumn(HWND listView, int width) {
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = width;
    column.pszText = const_cast<char*>("c");
    SendMessageA(listView, LVM_INSERTCOLUMNA, 100, reinterpret_cast<LPARAM>(&column));
}

// Reaches a header's record in the host's registry entry through the index that skinning stores in
// the window's kHwLbId property.
class HeaderTest : public ListsTest {
protected:
    // A header at (10, 10), 300 x 24, with items 0-100 and 100-200.
    HWND AddHeader(DWORD style = HDS_BUTTONS) {
        // The header is 300 wide but its two items end at x 200, so x 200-300 is header face with
        // no item under it.
        const HWND header = Add(WC_HEADERA, style, 10, 10, 300, 24);
        AddItem(header, 100, "one");
        AddItem(header, 100, "two");
        return header;
    }
    // Dereferences At's result unchecked, so call it only after SkinHeaders has given the header
    // its index and record.
    HeaderItem& Record(HWND header) {
        return *Entry().headerItems.At(PropOf(header, prop::kHwLbId));
    }
};

// Results are 1-based item numbers, with 0 for none. A point counts as over an item only from 5
// pixels inside either edge. So 4 and 96 give 0 at the edges of item one (0-100), while 5 and 95
// give 1. The 100-104 band is the shared edge's margin and gives 0. 105 and 195 fall in item two.
// 250 lies past every item and -3 lies left of the header.
TEST_F(HeaderTest, TheItemUnderTheMouseLeavesOutFivePixelsAtEachEdge) {
    const HWND header = AddHeader();
    SkinHeaders(Index(), Host());
    const int index = PropOf(header, prop::kHwLbId);
    struct Case {
        int x;
        int item;
    };
    const Case cases[] = {{4, 0},   {5, 1},   {95, 1},  {96, 0},  {100, 0},
                          {104, 0}, {105, 2}, {195, 2}, {250, 0}, {-3, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(HitTestHeaderItem(Index(), index, Point(c.x, 3)), c.item) << c.x;
    }
    // 99 names no header record, and the hit test answers 0 rather than an item.
    EXPECT_EQ(HitTestHeaderItem(Index(), 99, Point(50, 3)), 0);
}

// Two 150-wide columns end at x 300 in a list view 404 wide. The header's last item should be
// painted out to the client's right edge.
TEST_F(HeaderTest, TheLastItemOfAListViewsHeaderReachesTheListViewsEdge) {
    const HWND listView = Add(WC_LISTVIEWA, LVS_REPORT, 10, 10, 404, 150);
    AddColumn(listView, 150);
    AddColumn(listView, 150);
    SkinHeaders(Index(), Host());
    const HWND header = ListView_GetHeader(listView);
    RECT client{};
    GetClientRect(listView, &client);
    // Makes sure there is client width beyond 340, so the check at x 330 really lies past the
    // column's own end.
    ASSERT_GT(client.right, 340);
    const RECT place = PlaceInHost(Host(), header);
    // Any pixel still holding the marker after PaintHeader was not painted.
    host_->FillCache(kCacheMarker);
    PaintHeader(Index(), PropOf(header, prop::kHwLbId));
    const int y = place.top + 5;
    // x 330 is past the second column's real end at 300 but inside the widened item.
    EXPECT_NE(host_->CacheAt(place.left + 330, y), kCacheMarker);
    EXPECT_NE(host_->CacheAt(place.left + client.right - 2, y), kCacheMarker);
    // The separator stands at the item's real right edge, not at the widened one.
    const COLORREF separator = host_->CacheAt(place.left + 299, y);
    // The separator at x 299 must be darker than the face at x 320, compared by the sum of the
    // three channels.
    const COLORREF face = host_->CacheAt(place.left + 320, y);
    EXPECT_LT(GetRValue(separator) + GetGValue(separator) + GetBValue(separator),
              GetRValue(face) + GetGValue(face) + GetBValue(face));
}

TEST_F(HeaderTest, ThePressedLookShowsOnlyBetweenButtonDownAndUp) {
    const HWND header = AddHeader();
    SkinHeaders(Index(), Host());
    const int index = PropOf(header, prop::kHwLbId);
    const RECT place = PlaceInHost(Host(), header);
    // Paints the header and samples one pixel near the top of item one (x 50).
    const auto paintedTop = [&] {
        PaintHeader(Index(), index);
        return host_->CacheAt(place.left + 50, place.top + 1);
    };
    // hot is cleared so the plain sample carries no hover colouring.
    Record(header).hot = 0;
    const COLORREF plain = paintedTop();
    // Item numbers here are 1-based, as in the hit test, so 1 is the item under x 50.
    Record(header).hoveredItem = 1;
    Record(header).pressedItem = 1;
    const COLORREF pressed = paintedTop();
    EXPECT_LT(GetRValue(pressed) + GetGValue(pressed) + GetBValue(pressed),
              GetRValue(plain) + GetGValue(plain) + GetBValue(plain));

    // The procedure sets and clears the pressed item.
    Record(header).pressedItem = 0;
    // The procedure sets hoveredItem from the move before the button goes down.
    SendMessageA(header, WM_MOUSEMOVE, 0, Point(50, 5));
    EXPECT_EQ(Record(header).hoveredItem, 1);
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, Point(50, 5));
    EXPECT_EQ(Record(header).pressedItem, 1);
    EXPECT_EQ(Record(header).buttonDown, 1);
    SendMessageA(header, WM_LBUTTONUP, 0, Point(50, 5));
    EXPECT_EQ(Record(header).pressedItem, 0);
    EXPECT_EQ(Record(header).buttonDown, 0);
    // The moves above may leave hot set, so it is cleared again for the final paint to be compared
    // with the plain one, which was taken under hot 0.
    Record(header).hot = 0;
    EXPECT_EQ(paintedTop(), plain);
}

TEST_F(HeaderTest, AMoveRepaintsOnlyWhenTheItemUnderTheMouseChanges) {
    const HWND header = AddHeader();
    // Created before skinning, so its counts show which messages the skinned header still passes
    // to its own procedure.
    MessageRecorder spy(header);
    SkinHeaders(Index(), Host());
    const RECT place = PlaceInHost(Host(), header);
    // The first move enters item one and paints it hovered.
    SendMessageA(header, WM_MOUSEMOVE, 0, Point(50, 5));
    host_->FillCache(kCacheMarker);
    // x 60 is still item one, so nothing is repainted and the marker survives.
    SendMessageA(header, WM_MOUSEMOVE, 0, Point(60, 5));
    EXPECT_EQ(host_->CacheAt(place.left + 50, place.top + 5), kCacheMarker);
    // x 150 is item two; the change of item repaints the header.
    SendMessageA(header, WM_MOUSEMOVE, 0, Point(150, 5));
    EXPECT_NE(host_->CacheAt(place.left + 50, place.top + 5), kCacheMarker);
    // The registry records 9 as the kind of the hovered child.
    EXPECT_EQ(Entry().hoveredChildKind, 9);
    // Every move, repainting or not, is still passed on.
    EXPECT_EQ(spy.Count(WM_MOUSEMOVE), 3);

    // A leave clears the header's hot flag and its painted hover item, and clears the entry's last
    // hovered child.
    SendMessageA(header, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(Record(header).hot, 0);
    EXPECT_EQ(Record(header).paintedHoverItem, 0);
    EXPECT_EQ(Entry().lastHoveredChild, 0);
    // The header paints itself whole: its own painting never runs.
    RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    EXPECT_EQ(spy.Count(WM_PAINT), 0);
    EXPECT_EQ(spy.Count(WM_ERASEBKGND), 0);
}

TEST_F(HeaderTest, TheImageListOutlivesTheHeader) {
    const HWND header = AddHeader();
    // One 16 x 16 image is added, so the count after the header's destruction shows whether the
    // list survived intact.
    const HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    const HICON icon = MakeIcon([](int, int) { return RGB(200, 30, 30); });
    ImageList_AddIcon(images, icon);
    // ImageList_AddIcon stores its own copy of the image, so the icon can go at once.
    DestroyIcon(icon);
    SendMessageA(header, HDM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    SkinHeaders(Index(), Host());
    // Skinning records the list that the header already had.
    EXPECT_EQ(Record(header).imageList, images);
    DestroyWindow(header);
    EXPECT_EQ(ImageList_GetImageCount(images), 1);
    // The list stays the caller's to free; ImageList_Destroy returns TRUE on a live list.
    EXPECT_TRUE(ImageList_Destroy(images));
}

}  // namespace
}  // namespace vendaxo::skin::test
