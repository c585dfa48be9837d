// The navigation bar object: attaching and detaching, items and their boxes,
// separators, hiding, and the pages it docks.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "skin/core/SkinGlobals.h"
#include "skin/core/Subclass.h"
#include "skin/core/WindowProps.h"
#include "skin/core/WindowRects.h"
#include "skin/widgets/LayeredPanel.h"
#include "skin/widgets/NavigationBar.h"
#include "tests/skin/widgets/WidgetTestSupport.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

// Checks the NavigationBar object on a 460 x 85 canvas inside a 600 x 500 skinned host. Items lie
// in boxes placed one after another with a 5-pixel gap, so the row step for 85-pixel boxes is 90.
// Inserting, hiding or removing an item places every box again, and tooltip tools follow the
// boxes. Attaching subclasses the canvas through the shared control table, and detaching gives
// back its procedure, record and tooltip. An item can carry a page window, which is docked beside
// the bar in the host or in the container that holds it.
constexpr COLORREF kBackground = RGB(40, 80, 120);
const char* const kCaptions[] = {"欢迎页", "发优惠券", "软件设置", "软件更新", "退出系统"};

WNDPROC ProcedureOf(HWND window) {
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

class NavigationBarTest : public vendaxo::test::GdiplusTest {
protected:
    // The application's bar: five 64 x 64 pictures in 85 x 85 boxes, tab mode, a row.
    void AttachApplicationBar() {
        // The 1 before kRowBar turns on tab mode, in which the item added with 1 in its selected
        // position starts selected.
        ASSERT_GE(bar_.Attach(canvas_, 85, 85, 0xFFFFFF, 0, 255, 1, kRowBar), 1);
        const base::Bytes picture = SolidPng(64, 64, 0xFF2080C0);
        for (int i = 0; i < 5; ++i) {
            ASSERT_EQ(bar_.AddItem(picture, kCaptions[i], 0, {}, 0, 0, i == 0 ? 1 : 0), 1);
        }
    }

    void AddPlainItems(int count) {
        for (int i = 0; i < count; ++i) {
            // Each item has no picture and a one-letter caption: A, B, C and so on.
            bar_.AddItem({}, std::string(1, static_cast<char>('A' + i)));
        }
    }

    SkinGlobalsScope globals_;
    SkinnedHost host_{600, 500, kBackground};
    HWND canvas_ = CreateChild(host_.window(), 0, 0, 460, 85);
    NavigationBar bar_;
};

TEST_F(NavigationBarTest, TheApplicationsFiveItemsLieInARowWithTheFirstSelected) {
    AttachApplicationBar();
    ASSERT_EQ(bar_.ItemCount(), 5);
    for (int n = 1; n <= 5; ++n) {
        const RECT box = bar_.GetItemRect(n);
        // Left edges are (n − 1) × (85 + 5), that is 0, 90, 180, 270 and 360.
        EXPECT_EQ(box.left, (n - 1) * 90) << n;
        EXPECT_EQ(box.top, 0);
        EXPECT_EQ(box.right - box.left, 85);
        EXPECT_EQ(box.bottom, 85);
        EXPECT_EQ(bar_.IsItemSelected(n), n == 1 ? 1 : 0) << n;
        EXPECT_EQ(bar_.GetItemCaption(n), kCaptions[n - 1]);
    }
    EXPECT_EQ(bar_.SelectedItem(), 1);
    EXPECT_EQ(bar_.Tooltip().GetToolCount(), 0) << "no item has tooltip text";
    // Item 6 does not exist yet; once added, it lands at 5 × 90 = 450.
    EXPECT_EQ(bar_.GetItemRect(6).right, 0) << "out of range reads all zero";
    bar_.AddItem({}, "six");
    EXPECT_EQ(bar_.GetItemRect(6).left, 450);
}

TEST_F(NavigationBarTest, AColumnBarStacksItsBoxes) {
    ASSERT_GE(bar_.Attach(canvas_, 60, 40, 0, 0, 255, 0, kColumnBar), 1);
    AddPlainItems(3);
    for (int n = 1; n <= 3; ++n) {
        const RECT box = bar_.GetItemRect(n);
        EXPECT_EQ(box.left, 0);
        // Tops step by 40 + 5 = 45.
        EXPECT_EQ(box.top, (n - 1) * 45) << n;
        EXPECT_EQ(box.bottom - box.top, 40);
    }
}

TEST_F(NavigationBarTest, InsertPositionsAreCheckedAndInsertingPlacesEveryBoxAgain) {
    ASSERT_GE(bar_.Attach(canvas_, 85, 85), 1);
    AddPlainItems(3);
    // With three items, positions 0 and 4 are refused and add nothing.
    EXPECT_EQ(bar_.AddItem({}, "zero", 0, {}, 0, 0, 0, {}, {}, nullptr, 0), 0);
    EXPECT_EQ(bar_.AddItem({}, "past", 0, {}, 0, 0, 0, {}, {}, nullptr, 4), 0);
    EXPECT_EQ(bar_.ItemCount(), 3);
    // Inserts at position 3 with a 50-pixel box. It takes 2 × 90 = 180, and C moves to 180 + 50 +
    // 5 = 235.
    EXPECT_EQ(bar_.AddItem({}, "new", 0, {}, 0, 0, 0, 50, {}, nullptr, 3), 1);
    EXPECT_EQ(bar_.GetItemCaption(3), "new") << "before the last item";
    EXPECT_EQ(bar_.GetItemCaption(4), "C");
    EXPECT_EQ(bar_.GetItemRect(3).left, 180);
    EXPECT_EQ(bar_.GetItemRect(4).left, 235) << "after the 50-pixel box";
}

TEST_F(NavigationBarTest, SelectionOutsideTabModeNeedsACheckableItem) {
    ASSERT_GE(bar_.Attach(canvas_, 85, 85), 1);
    // Outside tab mode, a selected flag holds only on an item that is also checkable.
    bar_.AddItem({}, "plain", 0, {}, 0, 0, 1);
    bar_.AddItem({}, "checkable", 0, {}, 0, 1, 1);
    EXPECT_EQ(bar_.IsItemSelected(1), 0);
    EXPECT_EQ(bar_.IsItemSelected(2), 1);
    // An item given a zone reads back zoneX 70 and zoneWidth 13 in its 85-pixel box.
    bar_.AddItem({}, "zone", 0, {}, 1);
    EXPECT_EQ(bar_.Item(3)->zoneX, 70);
    EXPECT_EQ(bar_.Item(3)->zoneWidth, 13);
}

// The tooltip's tool of an id, read back from the tooltip window.
RECT ToolRect(const TooltipWindow& tooltip, UINT id) {
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;
    tool.hwnd = tooltip.GetOwner();
    tool.uId = id;
    // The message fails when no tool with that owner and id exists, and the caller then sees −1 on
    // every side.
    if (!SendMessageA(tooltip.GetWindow(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool))) {
        return {-1, -1, -1, -1};
    }
    return tool.rect;
}

TEST_F(NavigationBarTest, ItemsWithTooltipTextGetToolsThatFollowTheirBoxes) {
    ASSERT_GE(bar_.Attach(canvas_, 85, 85), 1);
    bar_.AddItem({}, "A", 0, "first");
    bar_.AddItem({}, "B");
    bar_.AddItem({}, "C", 0, "third");
    // Only A and C have tooltip text, so there are two tools. Tool 3 spans C's box, 180 to 180 +
    // 85.
    EXPECT_EQ(bar_.Tooltip().GetToolCount(), 2);
    EXPECT_EQ(ToolRect(bar_.Tooltip(), 3).left, 180);
    EXPECT_EQ(ToolRect(bar_.Tooltip(), 3).right, 265);
    // Inserting before item 1 places every box again; the tools keep their ids.
    bar_.AddItem({}, "new", 0, "new", 0, 0, 0, 40, {}, nullptr, 1);
    EXPECT_EQ(bar_.Tooltip().GetToolCount(), 3);
    EXPECT_EQ(ToolRect(bar_.Tooltip(), 1).right, 40);
    // After the new 40-pixel box, the third box starts at 40 + 5 + 85 + 5 = 135 and ends at 220.
    EXPECT_EQ(ToolRect(bar_.Tooltip(), 3).left, 135);
    EXPECT_EQ(ToolRect(bar_.Tooltip(), 3).right, 220);
}

TEST_F(NavigationBarTest, RemovingAnItemDropsTheSeparatorsPastTheNewEnd) {
    ASSERT_GE(bar_.Attach(canvas_, 85, 85), 1);
    AddPlainItems(4);
    for (int k = 1; k <= 4; ++k) {
        bar_.AddSeparator(k);
    }
    // Position 5 is past the four items and is refused.
    EXPECT_EQ(bar_.RemoveItem(5), 0);
    EXPECT_EQ(bar_.RemoveItem(4), 1);
    // Separators 3 and 4 no longer have an item below the new end of three, so only 1 and 2
    // remain.
    EXPECT_EQ(bar_.Separators(), (std::vector<int>{1, 2}));

    // x 100 falls in box 2, which spans 90 to 175.
    SendMessageA(canvas_, WM_MOUSEMOVE, 0, PointAt(100, 40));
    ASSERT_EQ(bar_.HoveredItem(), 2);
    bar_.RemoveItem(2);
    // Removing the hovered item clears the hover, and C moves up to position 2.
    EXPECT_EQ(bar_.HoveredItem(), 0);
    EXPECT_EQ(bar_.GetItemCaption(2), "C");
}

TEST_F(NavigationBarTest, AHiddenItemKeepsItsPlaceAndGetsItsSizeBack) {
    ASSERT_GE(bar_.Attach(canvas_, 85, 85), 1);
    AddPlainItems(3);
    EXPECT_EQ(bar_.SetItemHidden(2), 1);
    EXPECT_EQ(bar_.IsItemHidden(2), 1);
    // A hidden item's box has width 0, yet item 3 starts at 90 + 5 = 95 rather than 90.
    EXPECT_EQ(bar_.GetItemRect(2).right - bar_.GetItemRect(2).left, 0);
    EXPECT_EQ(bar_.GetItemRect(3).left, 95) << "the gap of 5 stays";
    // x 90 is the zero-width box of the hidden item, so the hit test finds nothing.
    EXPECT_EQ(bar_.HitTest(PointAt(90, 40)), 0);
    EXPECT_EQ(bar_.SetItemHidden(2, 0), 1);
    EXPECT_EQ(bar_.GetItemRect(2).right - bar_.GetItemRect(2).left, 85);
    EXPECT_EQ(bar_.GetItemRect(3).left, 180);
    // There is no item 4, so 0 is returned.
    EXPECT_EQ(bar_.SetItemHidden(4), 0);
}

TEST_F(NavigationBarTest, UpdatingAnItemKeepsWhatIsNotGivenAndAFileWins) {
    ASSERT_GE(bar_.Attach(canvas_, 85, 85), 1);
    bar_.AddItem(SolidPng(8, 8, 0xFFFF0000), "caption");
    // New picture bytes alone leave the caption as it was.
    EXPECT_EQ(bar_.UpdateItem(1, std::nullopt, SolidPng(4, 4, 0xFF00FF00)), 1);
    EXPECT_EQ(bar_.GetItemCaption(1), "caption");
    // Giving a file clears the picture bytes.
    EXPECT_EQ(bar_.UpdateItem(1, std::string("new"), std::nullopt, std::nullopt, "x.png"), 1);
    EXPECT_TRUE(bar_.Item(1)->image.empty());
    EXPECT_EQ(bar_.Item(1)->imageFile, "x.png");
    bar_.UpdateItem(1, std::nullopt, SolidPng(4, 4, 0xFF00FF00));
    EXPECT_EQ(bar_.Item(1)->imageFile, "x.png") << "bytes without a file keep the file";
    EXPECT_EQ(bar_.UpdateItem(2), 0);
}

TEST_F(NavigationBarTest, AttachingSubclassesAndDetachingGivesEverythingBack) {
    const WNDPROC original = ProcedureOf(canvas_);
    AttachApplicationBar();
    const int index = bar_.GetControlIndex();
    // A reference into the table, read again after Detach to see the record freed.
    const ControlTableRecord& record = *controlTable.At(index);
    EXPECT_EQ(ProcedureOf(canvas_), record.windowProcThunk.Entry());
    EXPECT_EQ(PreviousProcedure(canvas_, prop::kHwHProc), original);
    EXPECT_EQ(ReadNumberProp(canvas_, prop::kHwLbId), index);
    EXPECT_EQ(ReadNumberProp(canvas_, prop::kHwFuId), host_.index());
    EXPECT_EQ(record.window, canvas_);
    const HWND tooltip = bar_.Tooltip().GetWindow();
    EXPECT_TRUE(IsWindow(tooltip));

    EXPECT_EQ(bar_.Detach(), 1);
    EXPECT_EQ(ProcedureOf(canvas_), original);
    EXPECT_EQ(record.free, 1);
    EXPECT_EQ(record.window, nullptr);
    EXPECT_EQ(bar_.ItemCount(), 0);
    // Detach restores the procedure, frees and clears the record, empties the items and destroys
    // the tooltip window.
    EXPECT_FALSE(IsWindow(tooltip)) << "the attachment's tooltip window goes with it";

    // The freed record goes to the next control, bar or panel.
    HWND other = CreateChild(host_.window(), 0, 100, 200, 50);
    LayeredPanel panel;
    // The freed record is the first free one, so the panel gets the same index, and the next bar
    // gets the one after it.
    EXPECT_EQ(panel.Attach(other), index);
    NavigationBar second;
    EXPECT_EQ(second.Attach(canvas_, 85, 85), index + 1);
}

TEST_F(NavigationBarTest, AttachingTwiceNeverSubclassesTwiceAndAHeldWindowIsRefused) {
    const WNDPROC original = ProcedureOf(canvas_);
    AttachApplicationBar();
    const HWND firstTooltip = bar_.Tooltip().GetWindow();
    const int firstIndex = bar_.GetControlIndex();
    // Attaching the attached bar again reuses its record. It destroys the old tooltip and clears
    // the items.
    const int index = bar_.Attach(canvas_, 85, 85, 0, 0, 255, 1);
    EXPECT_EQ(index, firstIndex) << "its own record again";
    EXPECT_EQ(controlTable.Count(), 1);
    EXPECT_EQ(PreviousProcedure(canvas_, prop::kHwHProc), original);
    EXPECT_FALSE(IsWindow(firstTooltip));
    // A message reaches the window's own procedure once, not in an endless chain.
    EXPECT_EQ(SendMessageA(canvas_, WM_GETDLGCODE, 0, 0),
              CallWindowProcA(original, canvas_, WM_GETDLGCODE, 0, 0));

    NavigationBar intruder;
    // A second bar and a panel are both refused with 0, and the thunk stays first.
    EXPECT_EQ(intruder.Attach(canvas_, 85, 85), 0);
    LayeredPanel panel;
    EXPECT_EQ(panel.Attach(canvas_), 0);
    EXPECT_EQ(ProcedureOf(canvas_), controlTable.At(index)->windowProcThunk.Entry());
    EXPECT_EQ(bar_.ItemCount(), 0) << "the bar's own attachment started afresh";
    EXPECT_TRUE(bar_.IsAttached());
}

TEST_F(NavigationBarTest, ADestroyedWindowDetachesItsBar) {
    AttachApplicationBar();
    const int index = bar_.GetControlIndex();
    // Destroying the window is enough to free the record; Detach is never called.
    DestroyWindow(canvas_);
    EXPECT_FALSE(bar_.IsAttached());
    EXPECT_EQ(controlTable.At(index)->free, 1);
}

TEST_F(NavigationBarTest, ASelectedItemsPageIsDockedBelowARowBarUnderTheSkinnedWindow) {
    // The host reserves 20 pixels for a status bar.
    host_.entry().statusBarHeight = 20;
    ASSERT_GE(bar_.Attach(canvas_, 85, 85, 0, 0, 255, 1), 1);
    HWND shown = CreatePopup(kHostX, kHostY, 50, 50, false);
    HWND hidden = CreatePopup(kHostX, kHostY, 50, 50, false);
    // The first item is selected in tab mode and carries the page to show; the second carries the
    // page to keep hidden.
    bar_.AddItem({}, "one", 0, {}, 0, 0, 1, {}, {}, shown);
    bar_.AddItem({}, "two", 0, {}, 0, 0, 0, {}, {}, hidden);

    // The popup becomes a child of the host, losing WS_POPUP.
    EXPECT_EQ(GetParent(shown), host_.window());
    const LONG style = GetWindowLongA(shown, GWL_STYLE);
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & WS_POPUP);
    const RECT place = GetRectInParentClient(shown);
    EXPECT_EQ(place.left, 2);
    EXPECT_EQ(place.top, 85);
    // Width 600 − 2 − 2 = 596 and height 500 − 85 − 20 − 2 = 393: below the 85-pixel bar and above
    // the status bar.
    EXPECT_EQ(place.right - place.left, 596);
    EXPECT_EQ(place.bottom - place.top, 393);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(hidden));

    const OneBasedList<DockedChild>& docked = host_.entry().dockedChildren;
    ASSERT_EQ(docked.Count(), 2) << "the blank record made room";
    EXPECT_EQ(docked.At(1)->window, shown);
    EXPECT_EQ(docked.At(1)->top, 85);
    EXPECT_EQ(docked.At(1)->left, 2);
    // A page docked in the host is stored with mode 1.
    EXPECT_EQ(docked.At(1)->mode, 1);

    // A click moves the page along.
    ClickAt(canvas_, 100, 40);
    EXPECT_FALSE(IsWindowVisible(shown));
    EXPECT_TRUE(IsWindowVisible(hidden));
}

TEST_F(NavigationBarTest, APageOfABarInAContainerIsDockedInTheContainer) {
    HWND panel = CreateChild(host_.window(), 10, 10, 400, 300);
    int position = 0;
    // Registers the panel as a container of the host by hand, then tags it with the host's index.
    ContainerItem& container = TakeBlankOrAppend(host_.entry().containerItems, position);
    container.window = panel;
    WriteProp(panel, prop::kHwFuId, host_.index());
    HWND column = CreateChild(panel, 0, 0, 90, 200);
    ASSERT_GE(bar_.Attach(column, 85, 85, 0, 0, 255, 1, kColumnBar), 1);
    HWND page = CreatePopup(kHostX, kHostY, 50, 50, false);
    bar_.AddItem({}, "one", 0, {}, 0, 0, 1, {}, {}, page);

    // The page is docked in the container that holds the bar, not in the host.
    EXPECT_EQ(GetParent(page), panel);
    RECT place = GetRectInParentClient(page);
    EXPECT_EQ(place.left, 90);
    EXPECT_EQ(place.top, 0);
    // The page starts at the 90-pixel bar's right edge and fills the rest less 2: 400 − 90 − 2
    // wide and 300 − 0 − 2 high.
    EXPECT_EQ(place.right - place.left, 400 - 90 - 2);
    EXPECT_EQ(place.bottom - place.top, 300 - 0 - 2);
    ASSERT_EQ(container.dockedChildren.Count(), 1);
    EXPECT_EQ(container.dockedChildren.At(1)->window, page);
    // A page docked in a container is stored with mode 0, where the host's page used 1.
    EXPECT_EQ(container.dockedChildren.At(1)->mode, 0);

    // Moving the bar places the pages again.
    MoveWindow(column, 0, 20, 90, 200, FALSE);
    place = GetRectInParentClient(page);
    // With the bar moved down 20, the page's top follows to 20 and its height shrinks to 300 − 20
    // − 2 = 278.
    EXPECT_EQ(place.top, 20);
    EXPECT_EQ(place.bottom - place.top, 300 - 20 - 2);
}

TEST_F(NavigationBarTest, ABarOutsideAnySkinnedWindowStillPaints) {
    // A popup that belongs to no skinned host, so its host index reads 0.
    HWND plain = CreatePopup(kHostX, kHostY + 510, 200, 90);
    NavigationBar bar;
    ASSERT_GE(bar.Attach(plain, 85, 85), 1);
    EXPECT_EQ(ReadNumberProp(plain, prop::kHwFuId), 0);
    bar.AddItem(SolidPng(20, 20, 0xFFFF0000), {});
    PaintNow(plain);
    ASSERT_NE(bar.GetMemoryDc(), nullptr);
    // The 20 x 20 red picture lies in the middle of the first 85-pixel box, so (42, 42) is red.
    EXPECT_EQ(PixelAt(bar.GetMemoryDc(), 42, 42), RGB(255, 0, 0));
    bar.Close();
    DestroyWindow(plain);
}

TEST_F(NavigationBarTest, ACopyHasItsOwnItemsAndTheSameSettings) {
    AttachApplicationBar();
    bar_.AddSeparator(2);
    const std::unique_ptr<NavigationBar> copy = bar_.Copy();
    EXPECT_EQ(copy->ItemCount(), 5);
    EXPECT_EQ(copy->GetControlIndex(), bar_.GetControlIndex());
    EXPECT_EQ(copy->GetWindow(), canvas_);
    EXPECT_EQ(copy->Separators(), bar_.Separators());
    // The copy shares the control index, the window and the tooltip window, but does not own the
    // memory DC.
    EXPECT_EQ(copy->Tooltip().GetWindow(), bar_.Tooltip().GetWindow());
    EXPECT_EQ(copy->GetMemoryDc(), nullptr) << "the kept picture has one owner";
    // Removing an item from the original leaves the copy's five items and their captions.
    bar_.RemoveItem(1);
    EXPECT_EQ(copy->ItemCount(), 5);
    EXPECT_EQ(copy->GetItemCaption(1), kCaptions[0]);
}

}  // namespace
}  // namespace vendaxo::skin::test
