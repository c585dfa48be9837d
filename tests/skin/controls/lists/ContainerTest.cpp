// Containers: registration and un-skinning, the flags their procedure keeps, the docked
// children, the list boxes' brushes, the paints served from the cache, and the marking
// of a skinned window's cached pictures.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "base/GdiObjects.h"
#include "skin/controls/lists/ContainerProc.h"
#include "skin/controls/lists/Containers.h"
#include "skin/controls/lists/ListRegistrations.h"
#include "skin/core/ControlTable.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinnedControlBase.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/controls/lists/ListsTestSupport.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/PaintCountingClass.h"

namespace vendaxo::skin::test {
namespace {

// Each test adds windows under the hosted skinned window from ListsTest, registers them with
// SkinContainer, and reads the record back through kHwLbId, a 1-based position in
// Entry().containerItems, while kHwFuId holds the host's entry index. Messages are sent straight
// to the installed procedure to see which flags it sets, and the host's cache is filled with
// kCacheMarker so that pixels copied from the cache can be told from freshly painted ones.
// kPanelFill is the fill given to panels so their painted face can be found in the cache.
constexpr COLORREF kPanelFill = RGB(250, 244, 231);

// AddPanel makes a notifying static, 300 by 200 unless told otherwise; Record only works on a
// window that SkinContainer has already registered.
class ContainerTest : public ListsTest {
protected:
    HWND AddPanel(int x, int y, int width = 300, int height = 200) {
        return Add("Static", SS_NOTIFY, x, y, width, height);
    }
    ContainerItem& Record(HWND container) {
        return *Entry().containerItems.At(PropOf(container, prop::kHwLbId));
    }
};

TEST_F(ContainerTest, AWindowIsAContainerOnceWithTheFirstRecordFilledInPlace) {
    const HWND panel = AddPanel(10, 10);
    const HWND inner = Add("ListBox", 0, 5, 5, 80, 60, "", 0, panel);
    const WNDPROC original = ProcedureOf(panel);
    // The first call's arguments fill the record; paintedWidth and paintedHeight come from the
    // panel's 300 by 200 size.
    SkinContainer(panel, 1, kPanelFill, 200, 1);
    const WNDPROC installed = ProcedureOf(panel);
    // A repeat call adds no record and does not install the procedure again, so kHwHProc still
    // holds the original procedure rather than the skin's own.
    SkinContainer(panel);
    ASSERT_EQ(Entry().containerItems.Count(), 1);
    const ContainerItem& record = Record(panel);
    EXPECT_EQ(PropOf(panel, prop::kHwLbId), 1);
    EXPECT_EQ(PropOf(panel, prop::kHwFuId), Index());
    EXPECT_EQ(ReadProp(panel, prop::kHwHProc), reinterpret_cast<LONG_PTR>(original));
    EXPECT_EQ(ProcedureOf(panel), installed);
    EXPECT_EQ(record.fillColour, kPanelFill);
    EXPECT_EQ(record.fillAlpha, 200);
    EXPECT_EQ(record.framed, 1);
    EXPECT_EQ(record.faceDirty, 1);
    EXPECT_EQ(record.paintedWidth, 300);
    EXPECT_EQ(record.paintedHeight, 200);
    EXPECT_EQ(record.kind, kPanelContainer);
    // Its children are skinned under the same entry.
    EXPECT_EQ(PropOf(inner, prop::kHwFuId), Index());
    // The child list box is numbered in a table of its own, so only its entry index is checked
    // exactly.
    EXPECT_GE(PropOf(inner, prop::kHwLbId), 1);

    const HWND second = AddPanel(10, 220, 100, 50);
    SkinContainer(second);
    // A second container is numbered 2, right after the first.
    EXPECT_EQ(PropOf(second, prop::kHwLbId), 2);
    // A window under no skinned window is left alone.
    const HWND stray = CreatePopup(600, 600, 50, 50);
    // The popup has no skinned ancestor, so no record is added and the count stays at 2.
    SkinContainer(stray);
    EXPECT_EQ(Entry().containerItems.Count(), 2);
    DestroyWindow(stray);
}

TEST_F(ContainerTest, GroupBoxesAndTabControlsAlwaysDrawTheirFaces) {
    struct Case {
        const char* name;
        const char* className;
        DWORD style;
        int kind;
        int drawsFace;
    };
    // Group boxes and tab controls get kinds of their own and always draw a face; any other button
    // style falls back to a plain panel that does not.
    const Case cases[] = {
        {"group box", "Button", BS_GROUPBOX, kGroupBoxContainer, 1},
        {"tab control", WC_TABCONTROLA, 0, kTabContainer, 1},
        {"radio button", "Button", BS_RADIOBUTTON, kPanelContainer, 0},
        {"three-state check box", "Button", BS_AUTO3STATE, kPanelContainer, 0},
        {"panel", "Static", 0, kPanelContainer, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND window = Add(c.className, c.style, 10, 10, 150, 100, "caption");
        SkinContainer(window, 0);
        const ContainerItem& record = Record(window);
        EXPECT_EQ(record.kind, c.kind);
        EXPECT_EQ(record.drawsFace, c.drawsFace);
        EXPECT_EQ(IsGroupBox(window), c.kind == kGroupBoxContainer);
        // Only the kinds with a caption get a font.
        if (c.kind != kPanelContainer) {
            EXPECT_FALSE(record.fontName.empty());
            EXPECT_GT(record.fontSize, 0);
        }
        // Destroying the window un-skins it, so each case starts with only its own record.
        DestroyWindow(window);
    }
}

TEST_F(ContainerTest, UnskinningTheFirstOfThreeRenumbersTheOthers) {
    const HWND first = AddPanel(10, 10, 50, 50);
    const HWND second = AddPanel(70, 10, 50, 50);
    const HWND third = AddPanel(130, 10, 50, 50);
    const WNDPROC original = ProcedureOf(first);
    for (HWND panel : {first, second, third}) {
        SkinContainer(panel);
    }
    // Removing record 1 moves the later records down and rewrites their kHwLbId, 2 to 1 and 3 to
    // 2, and puts the first panel's original procedure back.
    UnskinContainer(Index(), 1);
    EXPECT_EQ(Entry().containerItems.Count(), 2);
    EXPECT_EQ(PropOf(second, prop::kHwLbId), 1);
    EXPECT_EQ(PropOf(third, prop::kHwLbId), 2);
    EXPECT_EQ(ProcedureOf(first), original);
    // Out of range: nothing changes.
    UnskinContainer(Index(), 7);
    UnskinContainer(Index() + 5, 1);
    EXPECT_EQ(Entry().containerItems.Count(), 2);
    // Destroying a container un-skins it; its own procedure still gets the message.
    MessageRecorder spy(third);
    DestroyWindow(third);
    EXPECT_EQ(Entry().containerItems.Count(), 1);
    // After the third panel is gone, only the second panel's record is left, now at position 1.
    EXPECT_EQ(Entry().containerItems.At(1)->window, second);
}

TEST_F(ContainerTest, DockedChildrenFollowTheContainersSize) {
    const HWND panel = AddPanel(10, 10, 300, 200);
    const HWND spanning = Add("Static", 0, 0, 0, 10, 10, "", 0, panel);
    const HWND placed = Add("Static", 0, 0, 0, 10, 10, "", 0, panel);
    SkinContainer(panel);
    ContainerItem& record = Record(panel);
    record.dockedChildren.AppendNew() = {spanning, 40, 0, 1};
    record.dockedChildren.AppendNew() = {placed, 40, 100, 0};
    // The flag is cleared first so the next check shows that WM_SIZE sets it.
    record.faceDirty = 0;
    SendMessageA(panel, WM_SIZE, 0, MAKELPARAM(300, 200));
    EXPECT_EQ(Record(panel).faceDirty, 1);
    const RECT a = PlaceInHost(panel, spanning);
    const RECT b = PlaceInHost(panel, placed);
    // In the 300 by 200 panel the first child sits at x 2, width 296 (300 less 2 on each side),
    // and height 160 (200 less its top of 40); the second starts at x 100 and keeps 2 pixels free
    // at the right and bottom: 300 − 100 − 2 = 198 and 200 − 40 − 2 = 158.
    EXPECT_EQ(a.left, 2);
    EXPECT_EQ(a.top, 40);
    EXPECT_EQ(a.right - a.left, 296);
    EXPECT_EQ(a.bottom - a.top, 160);
    EXPECT_EQ(b.left, 100);
    EXPECT_EQ(b.top, 40);
    EXPECT_EQ(b.right - b.left, 198);
    EXPECT_EQ(b.bottom - b.top, 158);
}

TEST_F(ContainerTest, ShowEraseAndTabNotificationsSetTheFaceFlag) {
    const HWND panel = AddPanel(10, 10);
    const HWND tab = Add(WC_TABCONTROLA, 0, 5, 5, 200, 100, "", 0, panel);
    SkinContainer(panel);
    SkinContainer(tab);
    ContainerItem& record = Record(panel);

    record.faceDirty = 0;
    // Hiding does not mark the face; only showing does, and the message returns 0.
    SendMessageA(panel, WM_SHOWWINDOW, FALSE, 0);
    EXPECT_EQ(record.faceDirty, 0);
    EXPECT_EQ(SendMessageA(panel, WM_SHOWWINDOW, TRUE, 0), 0);
    EXPECT_EQ(record.faceDirty, 1);

    const base::WindowDc windowDc = base::WindowDc::OfClient(panel);
    const HDC dc = windowDc.get();
    record.faceDirty = 0;
    // The erase returns 1 in every case, but it marks the face only when the entry is active and
    // not moving; the three sends cover inactive, active while moving, and active at rest.
    Entry().active = 0;
    EXPECT_EQ(SendMessageA(panel, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    EXPECT_EQ(record.faceDirty, 0);
    Entry().active = 1;
    Entry().moving = 1;
    SendMessageA(panel, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(record.faceDirty, 0);
    Entry().moving = 0;
    SendMessageA(panel, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(record.faceDirty, 1);

    ContainerItem& tabRecord = Record(tab);
    tabRecord.faceDirty = 0;
    // TCN_SELCHANGING is negative, so it is cast to fit the unsigned code field.
    NMHDR header{tab, 0, static_cast<UINT>(TCN_SELCHANGING)};
    SendMessageA(panel, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(tabRecord.faceDirty, 1);
    // A notifier whose properties name another container's record changes nothing.
    tabRecord.faceDirty = 0;
    record.faceDirty = 0;
    // The impostor's properties name the panel's record, but the window is not that record's
    // window, so its notification is dropped and neither face is marked.
    const HWND impostor = Add("Static", 0, 0, 0, 10, 10, "", 0, panel);
    WriteProp(impostor, prop::kHwFuId, Index());
    WriteProp(impostor, prop::kHwLbId, PropOf(panel, prop::kHwLbId));
    header.hwndFrom = impostor;
    SendMessageA(panel, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(record.faceDirty, 0);
    EXPECT_EQ(tabRecord.faceDirty, 0);
}

TEST_F(ContainerTest, AListBoxBrushReplacesAndFreesTheOneBefore) {
    const HWND panel = AddPanel(10, 10);
    const HWND list = Add("ListBox", 0, 5, 5, 80, 60, "", 0, panel);
    SkinContainer(panel);
    // A 4 by 4, 32-bit bitmap stands under kKjWtjb to show that the first colour message deletes
    // it; GetObjectType returns 0 for a deleted handle.
    const HBITMAP planted = CreateBitmap(4, 4, 1, 32, nullptr);
    WriteHandleProp(list, prop::kKjWtjb, planted);
    const base::WindowDc windowDc = base::WindowDc::OfClient(list);
    const HDC dc = windowDc.get();
    const auto first = reinterpret_cast<HBRUSH>(SendMessageA(
        panel, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetObjectType(planted), 0u);
    // The freed bitmap is no longer named, so no later call frees it again.
    EXPECT_EQ(ReadProp(list, prop::kKjWtjb), 0);
    EXPECT_EQ(ReadHandleProp<HBRUSH>(list, prop::kKjDxjb), first);
    // A second message deletes the brush from the first and returns a new one.
    const auto second = reinterpret_cast<HBRUSH>(SendMessageA(
        panel, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(list)));
    EXPECT_EQ(GetObjectType(first), 0u);
    EXPECT_EQ(GetObjectType(second), static_cast<DWORD>(OBJ_BRUSH));
    // The last brush is deleted here and its property cleared, so nothing later finds the deleted
    // handle under kKjDxjb.
    DeleteObject(second);
    WriteProp(list, prop::kKjDxjb, 0);
}

TEST_F(ContainerTest, OwnerDrawnListsReachTheirOwnOwnerDraw) {
    const HWND panel = AddPanel(10, 10);
    const HWND list =
        Add("ListBox", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 5, 5, 80, 60, "", 0, panel);
    // The recorder is attached before skinning, so it sits under the skin's procedure and sees
    // only what the skin passes on.
    MessageRecorder spy(panel);
    SkinContainer(panel);
    // The list is marked as belonging to this entry by hand; WM_DRAWITEM for it must reach the
    // panel's own procedure exactly once.
    WriteProp(list, prop::kHwFuId, Index());
    WriteProp(list, prop::kHwLbId, 1);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_LISTBOX;
    item.hwndItem = list;
    SendMessageA(panel, WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(spy.Count(WM_DRAWITEM), 1);
}

TEST_F(ContainerTest, APaintRewritesTheCacheOnlyWhenTheFaceIsStale) {
    const HWND panel = AddPanel(10, 10, 100, 60);
    SkinContainer(panel, 1, kPanelFill);
    const auto paint = [&] {
        InvalidateRect(panel, nullptr, FALSE);
        UpdateWindow(panel);
    };
    // The first paint draws the face into the cache and clears faceDirty; a point at 50,40 lies
    // inside the panel, which spans 10 to 110 and 10 to 70.
    paint();
    EXPECT_EQ(Record(panel).faceDirty, 0);
    EXPECT_EQ(host_->CacheAt(50, 40), kPanelFill);
    host_->FillCache(kCacheMarker);
    // With a clean face the paint only copies from the cache, so the marker shows.
    paint();
    EXPECT_EQ(host_->CacheAt(50, 40), kCacheMarker);
    // faceInvalidated forces a repaint of the face even when it is clean, and the paint clears it.
    Record(panel).faceInvalidated = 1;
    paint();
    EXPECT_EQ(host_->CacheAt(50, 40), kPanelFill);
    EXPECT_EQ(Record(panel).faceInvalidated, 0);
}

TEST_F(ContainerTest, APaintFromTheCacheLeavesTheChildrenOutAndRepaintsTheTransparentOnes) {
    // Without WS_CLIPCHILDREN, invalidating the panel would invalidate its children too.
    const HWND panel = Add("Static", SS_NOTIFY | WS_CLIPCHILDREN, 10, 10, 200, 100);
    const HWND opaque = Add("Static", SS_BLACKRECT, 20, 20, 40, 30, "", 0, panel);
    const vendaxo::test::PaintCountingClass counted;
    Add(vendaxo::test::PaintCountingClass::kName, 0, 120, 20, 40, 30, "", WS_EX_TRANSPARENT, panel);
    SkinContainer(panel, 1, kPanelFill);
    const auto paint = [&] {
        InvalidateRect(panel, nullptr, FALSE);
        UpdateWindow(panel);
    };
    paint();
    ASSERT_EQ(Record(panel).faceDirty, 0);
    {
        // A mark on the opaque child that only a copy over it could remove.
        const base::WindowDc dc = base::WindowDc::OfClient(opaque);
        const RECT all{0, 0, 40, 30};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    host_->FillCache(kCacheMarker);
    vendaxo::test::PaintCountingClass::paints = 0;

    paint();
    const base::WindowDc screen = base::WindowDc::OfClient(panel);
    // The point 100,80 lies outside both children, which sit at 20–60 and 120–160 by 20–50, so it
    // can only show the copied cache.
    EXPECT_EQ(GetPixel(screen.get(), 100, 80), kCacheMarker) << "copied from the cache";
    EXPECT_EQ(GetPixel(screen.get(), 30, 25), RGB(255, 255, 255)) << "the child left out";
    EXPECT_EQ(vendaxo::test::PaintCountingClass::paints, 1)
        << "the transparent child repaints over the copy";
}

// Stands for a navigation bar or layered panel on the skinned window.
class RedrawProbe : public SkinnedControlBase {
public:
    // Every message goes on to the procedure saved under kWxkHProc; the probe is there only so the
    // redraw flag set by MarkCachesDirty can be read back.
    LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
        return CallPreviousProcedure(window, message, wParam, lParam, prop::kWxkHProc);
    }
};

TEST_F(ContainerTest, MarkingCachesReachesEveryCachedPictureOfTheWindow) {
    const HWND panel = AddPanel(10, 10);
    const HWND list = Add("ListBox", 0, 200, 230, 80, 60);
    SkinContainer(panel);
    SkinListControls(Index(), Host());
    Entry().genericControlItems.At(1)->window = Add("Static", 0, 0, 0, 5, 5);
    Entry().labelItems.At(1)->window = Add("Static", 0, 0, 0, 5, 5);
    const HWND canvas = Add("Static", 0, 300, 10, 50, 50);
    RedrawProbe probe;
    // Attaching returns the record number, so a value of 1 or more shows the probe was registered.
    ASSERT_GE(probe.AttachToWindow(canvas, prop::kWxkLbId, prop::kWxkHProc), 1);
    const auto clear = [&] {
        Record(panel).faceDirty = Record(panel).faceInvalidated = 0;
        Entry().genericControlItems.At(1)->repaintDue = 0;
        Entry().labelItems.At(1)->dirty = 0;
        Entry().listControlItems.At(PropOf(list, prop::kHwLbId))->repaintDue = 0;
        probe.SetRedrawFlag(0);
    };

    clear();
    // A control is not a skinned window, whatever its Hw_lbID.
    MarkCachesDirty(list);
    EXPECT_EQ(Record(panel).faceDirty, 0);

    // With true, only the container faces are marked, both flags of them; labels and the probe
    // stay clear.
    MarkCachesDirty(Host(), true);
    EXPECT_EQ(Record(panel).faceDirty, 1);
    EXPECT_EQ(Record(panel).faceInvalidated, 1);
    EXPECT_EQ(Entry().labelItems.At(1)->dirty, 0);
    EXPECT_EQ(probe.GetRedrawFlag(), 0);

    clear();
    // Without it, every cache is marked: container faces, generic controls, labels, list controls
    // and the probe.
    MarkCachesDirty(Host());
    EXPECT_EQ(Record(panel).faceDirty, 1);
    EXPECT_EQ(Entry().genericControlItems.At(1)->repaintDue, 1);
    EXPECT_EQ(Entry().labelItems.At(1)->dirty, 1);
    EXPECT_EQ(Entry().listControlItems.At(PropOf(list, prop::kHwLbId))->repaintDue, 1);
    EXPECT_EQ(probe.GetRedrawFlag(), 1);
    // Detaching puts the canvas's previous procedure back before the host is torn down.
    probe.DetachFromWindow(prop::kWxkHProc);
}

TEST_F(ContainerTest, TheBackgroundPanelIsTheNearestMarkedAncestor) {
    const HWND outer = AddPanel(10, 10);
    const HWND inner = Add("Static", 0, 5, 5, 100, 100, "", 0, outer);
    const HWND leaf = Add("Static", 0, 5, 5, 20, 20, "", 0, inner);
    // With no ancestor marked by kWxkZpf there is no panel; the leaf's own mark does not count,
    // since the search starts at its parent.
    EXPECT_EQ(FindBackgroundPanel(leaf), nullptr);
    WriteProp(leaf, prop::kWxkZpf, 1);
    EXPECT_EQ(FindBackgroundPanel(leaf), nullptr);  // the window itself is not tested
    WriteProp(outer, prop::kWxkZpf, 1);
    EXPECT_EQ(FindBackgroundPanel(leaf), outer);
    WriteProp(inner, prop::kWxkZpf, 1);
    // The search stops at the nearest marked ancestor, so once inner is marked it wins over outer.
    EXPECT_EQ(FindBackgroundPanel(leaf), inner);
    SkinContainer(leaf);
    // SkinContainer stores the panel it found under kMbZpf.
    EXPECT_EQ(ReadHandleProp<HWND>(leaf, prop::kMbZpf), inner);
}

}  // namespace
}  // namespace vendaxo::skin::test
