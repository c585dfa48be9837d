// A thousand repaints of every painter leave the memory-DC pool and the live GDI
// objects where they were.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/GdiObjects.h"
#include "skin/controls/lists/ContainerFaces.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/GenericControlSkin.h"
#include "skin/controls/lists/HeaderSkin.h"
#include "skin/controls/lists/ListControlSkin.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/controls/lists/ProgressBarSkin.h"
#include "skin/controls/lists/ToolbarPainter.h"
#include "skin/controls/lists/TrackbarSkin.h"
#include "skin/controls/lists/TreeViewPainter.h"
#include "skin/controls/lists/UpDownSkin.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/Pixels.h"

namespace vendaxo::skin::test {
namespace {

// Each painter runs this many times after warming up. A leak of one object per paint would then
// show as a difference of a thousand.
constexpr int kRepaints = 1000;

class LeakTest : public ListsTest {
protected:
    // Five warm-up paints come first, so that anything created once and kept, such as pool DCs,
    // exists before the baseline is read. Then kRepaints more paints must leave both the memory-DC
    // pool size and the live GDI object count exactly at the baseline.
    void ExpectNoLeak(const char* name, const std::function<void()>& paint) {
        // Names the painter in any failure message, since every check uses the same two
        // expectations.
        SCOPED_TRACE(name);
        for (int n = 0; n < 5; ++n) {
            paint();
        }
        const size_t pool = memoryDcPool.size();
        const int objects = vendaxo::test::LiveGdiObjectCount();
        for (int n = 0; n < kRepaints; ++n) {
            paint();
        }
        EXPECT_EQ(memoryDcPool.size(), pool);
        EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), objects);
    }
};

// Alternates red and white, so the icon has two colours for the grey rendering to reduce. (x + y)
// % 3 of 0 gives white, so (0, 0) and (2, 1) are white and (1, 0) is red.
COLORREF MixedIcon(int x, int y) {
    return (x + y) % 3 ? RGB(200, 40, 40) : RGB(255, 255, 255);
}

TEST_F(LeakTest, EveryPainterFreesWhatItMakes) {
    // The vertical scroll bar and client edge give the list frame painter bars and an edge to
    // draw.
    const HWND list = Add("ListBox", WS_VSCROLL, 10, 10, 100, 80, "", WS_EX_CLIENTEDGE);
    for (int n = 0; n < 20; ++n) {
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
    }
    const HWND listView = Add(WC_LISTVIEWA, LVS_REPORT, 120, 10, 200, 80);
    LVCOLUMNA column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = 80;
    column.pszText = const_cast<char*>("column");
    SendMessageA(listView, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    // TBS_ENABLESELRANGE makes the trackbar painter take its selection path.
    const HWND trackbar = Add(TRACKBAR_CLASSA, TBS_ENABLESELRANGE, 10, 100, 150, 30);
    const HWND progress = Add(PROGRESS_CLASSA, 0, 170, 100, 150, 20);
    // A position of 40 gives the progress painter a fill to draw.
    SendMessageA(progress, PBM_SETPOS, 40, 0);
    const HWND upDown = Add(UPDOWN_CLASSA, 0, 330, 100, 20, 40);
    const HWND tree =
        Add(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_CHECKBOXES, 10, 150, 120, 100);
    TVINSERTSTRUCTA insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT;
    insert.item.pszText = const_cast<char*>("node");
    const auto root = reinterpret_cast<HTREEITEM>(
        SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    insert.hParent = root;
    SendMessageA(tree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert));
    TreeView_Expand(tree, root, TVE_EXPAND);
    // CCS_NORESIZE and CCS_NOPARENTALIGN keep the toolbar at the given 200 x 40 place instead of
    // letting it stretch and align along the parent's top.
    const HWND toolbar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "",
                                         WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN,
                                         140, 150, 200, 40, Host(), nullptr, nullptr, nullptr);
    // The toolbar needs the TBBUTTON size before buttons are added.
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    const HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 1, 1);
    const HICON icon = MakeIcon(&MixedIcon);
    ImageList_AddIcon(images, icon);
    SendMessageA(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    // A checked check button, a disabled drop-down (state 0 leaves it not enabled) and a separator
    // send the toolbar painter down several distinct button paths.
    TBBUTTON buttons[3] = {};
    buttons[0] = {0, 1, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK, {}, 0, 0};
    buttons[1] = {0, 2, 0, BTNS_DROPDOWN, {}, 0, 0};
    buttons[2] = {0, 0, TBSTATE_ENABLED, BTNS_SEP, {}, 0, 0};
    SendMessageA(toolbar, TB_ADDBUTTONSA, 3, reinterpret_cast<LPARAM>(buttons));
    const HWND panel = Add("Static", 0, 10, 260, 100, 50);
    const HWND groupBox = Add("Button", BS_GROUPBOX, 120, 260, 100, 50, "group");
    const HWND tab = Add(WC_TABCONTROLA, 0, 230, 200, 150, 100);
    TCITEMA tabItem{};
    tabItem.mask = TCIF_TEXT;
    tabItem.pszText = const_cast<char*>("page");
    SendMessageA(tab, TCM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&tabItem));
    const HWND button = Add("Button", BS_PUSHBUTTON, 330, 150, 60, 30, "go");
    const HWND panelWithList = Add("Static", 0, 330, 10, 80, 80);
    // The list box is a child of panelWithList, so the panel receives its WM_CTLCOLORLISTBOX.
    const HWND innerList = Add("ListBox", 0, 5, 5, 60, 60, "", 0, panelWithList);

    SkinListControls(Index(), Host());
    SkinHeaders(Index(), Host());
    SkinTrackbars(Index(), Host());
    SkinProgressBars(Index(), Host());
    SkinUpDowns(Index(), Host());
    SkinToolbars(Index(), Host());
    // The panel, group box and tab are skinned as containers, each with its own arguments.
    SkinContainer(panel, 1, RGB(250, 244, 231), 200, 1);
    SkinContainer(groupBox);
    SkinContainer(tab, 1, RGB(220, 230, 240));
    SkinContainer(panelWithList);
    SkinGenericControl(button, std::nullopt, 0, 0, 1);
    const int r = Index();
    // Reads the record index that skinning stored on a window, for the painters that take an
    // index.
    const auto index = [](HWND window) { return PropOf(window, prop::kHwLbId); };

    ExpectNoLeak("list frame", [&] { PaintListFrame(r, index(list), 1, 0); });
    ExpectNoLeak("list frame with bars", [&] { SendMessageA(list, WM_NCPAINT, 1, 0); });
    ExpectNoLeak("header", [&] { PaintHeader(r, index(ListView_GetHeader(listView))); });
    ExpectNoLeak("trackbar", [&] { PaintTrackbar(r, index(trackbar)); });
    ExpectNoLeak("progress bar", [&] { PaintProgressBar(r, index(progress)); });
    // Paints the up-down with fixed arguments and a point at (5, 30) in the lParam.
    ExpectNoLeak("up-down", [&] { PaintUpDown(r, index(upDown), 1, 1, MAKELPARAM(5, 30)); });
    ExpectNoLeak("tree view", [&] { PaintTreeView(tree); });
    ExpectNoLeak("toolbar", [&] { PaintToolbar(toolbar); });
    ExpectNoLeak("panel face", [&] { PaintContainerFace(r, index(panel)); });
    ExpectNoLeak("group box face", [&] { PaintContainerFace(r, index(groupBox)); });
    ExpectNoLeak("tab face", [&] { PaintContainerFace(r, index(tab)); });
    ExpectNoLeak("generic button",
                 [&] { RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); });
    vendaxo::test::MemoryCanvas canvas(20, 20);
    // Draws into a 20 x 20 memory canvas in the indeterminate state, so the grey-icon path runs
    // with nothing else on screen.
    ExpectNoLeak("grey icon",
                 [&] { DrawGrayIcon(canvas.dc(), 2, 2, icon, TBSTATE_INDETERMINATE); });
    {
        const base::WindowDc listDc = base::WindowDc::OfClient(innerList);
        ExpectNoLeak("list-box brush", [&] {
            SendMessageA(panelWithList, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(listDc.get()),
                         reinterpret_cast<LPARAM>(innerList));
        });
    }
    // The last brush goes with the list box, and nothing else of the loop stays.
    const auto lastBrush = ReadHandleProp<HBRUSH>(innerList, prop::kKjDxjb);
    // Ensures the property really holds a live brush, so the checks after the destruction mean
    // something.
    ASSERT_EQ(GetObjectType(lastBrush), static_cast<DWORD>(OBJ_BRUSH));
    const int withLastBrush = vendaxo::test::LiveGdiObjectCount();
    DestroyWindow(innerList);
    // After the list box is destroyed, the handle no longer names a GDI object and the live count
    // drops by exactly one: that brush and nothing else.
    EXPECT_EQ(GetObjectType(lastBrush), 0u);
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), withLastBrush - 1);
    ExpectNoLeak("hover enter and leave", [&] {
        for (HWND control : {list, trackbar, upDown, ListView_GetHeader(listView)}) {
            // Clearing the kind before each move makes every move count as a new hover entry, so
            // each round takes the enter path and its paint.
            Entry().hoveredChildKind = 0;
            SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
            SendMessageA(control, WM_MOUSELEAVE, 0, 0);
        }
    });
    // The toolbar goes before its image list, and the icon is freed last.
    DestroyWindow(toolbar);
    ImageList_Destroy(images);
    DestroyIcon(icon);
}

}  // namespace
}  // namespace vendaxo::skin::test
