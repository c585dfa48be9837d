// The navigation bar at work: clicks and selection against recording routines, hover
// fades tick by tick, the kept picture, separators, and routines that pull the bar
// away from under it.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "skin/widgets/NavigationBar.h"
#include "tests/skin/widgets/WidgetTestSupport.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::skin::test {
namespace {

constexpr COLORREF kBlack = 0;
// Selects the log a routine records into: RecordingRoutine<kClickLog> and RoutineCalls<kClickLog>
// name the same list, so click and zone-click calls are compared separately.
constexpr int kClickLog = 0;
constexpr int kZoneLog = 1;
// Every click and move in this file lands at this height, well inside the 85-pixel-high canvas.
constexpr int kItemY = 40;

// The point of an item's gloss near its top: item n's box starts at 90 (n - 1).
int GlossX(int item) {
    // Item 1 gives 42, item 2 gives 132 and item 3 gives 222, all 42 pixels into the item.
    return (item - 1) * 90 + 42;
}
// Four pixels down lies within the gloss at the top of an item, which is where GlossLevel samples.
constexpr int kGlossY = 4;

// Each test gets a fresh host, canvas and bar from the member initialisers below.
class NavigationBehaviourTest : public vendaxo::test::GdiplusTest {
protected:
    // Three captioned items without pictures; item 2 has a zone, item 3 is checkable
    // (outside tab mode); in tab mode item 1 starts selected.
    void AttachBar(int tabMode, COLORREF background = kBlack) {
        // The frame picture is filled with the background, so a pixel the bar leaves untouched
        // reads back as that colour.
        host_.entry().frameDc = SolidPoolDc(600, 500, background);
        // An ASSERT inside a helper only returns from the helper, so after a failed Attach the
        // calling test records the failure and keeps running.
        ASSERT_GE(bar_.Attach(canvas_, 85, 85, 0xFFFFFF, 0, 255, tabMode), 1);
        // The last argument marks item 1 as selected in tab mode, which is why the click table
        // expects SelectedItem 1 when nothing changes it.
        bar_.AddItem({}, "A", 0, {}, 0, 0, tabMode);
        bar_.AddItem({}, "B", 0, {}, 1);
        bar_.AddItem({}, "C", 0, {}, 0, 1);
        bar_.SetClickHandler(RecordingRoutine<kClickLog>());
        bar_.SetZoneClickHandler(RecordingRoutine<kZoneLog>());
        // Paint once so the kept memory picture exists before any test reads pixels or sends
        // input.
        PaintNow(canvas_);
    }

    void Move(int x) { SendMessageA(canvas_, WM_MOUSEMOVE, 0, PointAt(x, kItemY)); }
    // The timer id is the canvas handle itself, the same id the fade test passes to KillTimer.
    void Tick() { SendMessageA(canvas_, WM_TIMER, reinterpret_cast<WPARAM>(canvas_), 0); }
    int GlossLevel(int item) {
        // Only red is read: with the black background, the gloss raises red with its alpha, and
        // the fade test expects about 0.92 of that alpha.
        return GetRValue(PixelAt(bar_.GetMemoryDc(), GlossX(item), kGlossY));
    }

    SkinGlobalsScope globals_;
    SkinnedHost host_{600, 500, kBlack};
    // Declared after host_ because it is created from host_.window(), and members are built in
    // declaration order.
    HWND canvas_ = CreateChild(host_.window(), 0, 0, 460, 85);
    NavigationBar bar_;
};

// One row of the click table: prepare runs before the logs are cleared, so only calls caused by
// act are compared with clicks and zoneClicks.
struct ClickCase {
    const char* name;
    int tabMode;
    std::function<void(NavigationBar&)> prepare;
    std::function<void(NavigationBar&, HWND)> act;
    std::vector<LONG_PTR> clicks;
    std::vector<LONG_PTR> zoneClicks;
    int selectedItem;
};

std::function<void(NavigationBar&, HWND)> ClickX(int x) {
    return [x](NavigationBar&, HWND window) { ClickAt(window, x, kItemY); };
}

void Nothing(NavigationBar&) {}

TEST_F(NavigationBehaviourTest, ClicksAndSelectionsCallTheRoutinesTheyShould) {
    // Item 2's box starts at 90, so ClickX(165) lands in its zone at x + 75 and reports only a
    // zone click, while x 160 at x + 70 is still a plain click.
    const ClickCase cases[] = {
        {"another item", 1, Nothing, ClickX(100), {2}, {}, 2},
        {"the current item", 1, Nothing, ClickX(40), {}, {}, 1},
        {"the current item after SelectItem(3, 0)",
         1,
         [](NavigationBar& bar) { bar.SelectItem(3, 0); },
         ClickX(40),
         {1},
         {},
         1},
        {"the current item clicked twice after SelectItem(3, 0)",
         1,
         [](NavigationBar& bar) { bar.SelectItem(3, 0); },
         [](NavigationBar&, HWND window) {
             ClickAt(window, 40, kItemY);
             // The second click on the now current item adds nothing, which is why the case still
             // expects a single call.
             ClickAt(window, 40, kItemY);
         },
         {1},
         {},
         1},
        {"SelectItem(2, 1) on the current item",
         1,
         [](NavigationBar& bar) { bar.SelectItem(2, 1); },
         [](NavigationBar& bar, HWND) { bar.SelectItem(2, 1); },
         {2},
         {},
         2},
        {"SelectItem(3, 0)",
         1,
         Nothing,
         [](NavigationBar& bar, HWND) { bar.SelectItem(3, 0); },
         {},
         {},
         1},
        {"pressed on item 1, released on item 2",
         1,
         Nothing,
         [](NavigationBar&, HWND window) {
             SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(40, kItemY));
             // The release point decides the item: the press is over item 1, yet the case expects
             // item 2 to be clicked and selected.
             SendMessageA(window, WM_LBUTTONUP, 0, PointAt(100, kItemY));
         },
         {2},
         {},
         2},
        {"pressed between items, released on item 3",
         1,
         Nothing,
         [](NavigationBar&, HWND window) {
             // x 87 lies in the gap between item 1 (0 to 85) and item 2, which starts at 90.
             SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(87, kItemY));
             SendMessageA(window, WM_LBUTTONUP, 0, PointAt(200, kItemY));
         },
         {3},
         {},
         3},
        {"the zone at x + 75", 1, Nothing, ClickX(90 + 75), {}, {2}, 1},
        {"x + 70, left of the zone", 1, Nothing, ClickX(90 + 70), {2}, {}, 2},
        {"a checkable item outside tab mode, twice",
         0,
         Nothing,
         [](NavigationBar&, HWND window) {
             ClickAt(window, 200, kItemY);
             ClickAt(window, 200, kItemY);
         },
         {3, 3},
         {},
         3},
        {"a plain item outside tab mode", 0, Nothing, ClickX(40), {1}, {}, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case attaches the same bar again and adds its three items afresh.
        AttachBar(c.tabMode);
        c.prepare(bar_);
        // Clearing here drops calls made by prepare, so in the SelectItem(2, 1) case the expected
        // {2} comes from act re-selecting the current item.
        RoutineCalls<kClickLog>().clear();
        RoutineCalls<kZoneLog>().clear();
        c.act(bar_, canvas_);
        EXPECT_EQ(RoutineCalls<kClickLog>(), c.clicks);
        EXPECT_EQ(RoutineCalls<kZoneLog>(), c.zoneClicks);
        EXPECT_EQ(bar_.SelectedItem(), c.selectedItem);
    }
}

TEST_F(NavigationBehaviourTest, ACheckableItemTogglesAndAPlainOneKeepsItsMark) {
    AttachBar(0);
    ClickAt(canvas_, 200, kItemY);
    EXPECT_EQ(bar_.IsItemSelected(3), 1);
    ClickAt(canvas_, 200, kItemY);
    EXPECT_EQ(bar_.IsItemSelected(3), 0);
    ClickAt(canvas_, 40, kItemY);
    EXPECT_EQ(bar_.IsItemSelected(1), 0);
    // The refusal returns 0; it is not a click, so it adds nothing to the log checked below.
    EXPECT_EQ(bar_.SelectItem(1, 1), 0) << "outside tab mode only checkable items";
    EXPECT_EQ(bar_.SelectItem(3, 1), 1);
    // The three entries come from the three clicks; SelectItem(3, 1) adds none.
    EXPECT_EQ(RoutineCalls<kClickLog>(), (std::vector<LONG_PTR>{3, 3, 1}));
}

TEST_F(NavigationBehaviourTest, SelectItemRefusesItemsThatCannotBeSelected) {
    AttachBar(1);
    bar_.SetItemDisabled(2);
    bar_.SetItemHidden(3);
    // 0 and 4 are outside the three items, 2 is disabled and 3 hidden; item 1 is already selected
    // and not tried.
    for (int n : {0, 2, 3, 4}) {
        EXPECT_EQ(bar_.SelectItem(n, 1), 0) << n;
    }
    EXPECT_EQ(bar_.HitTest(PointAt(100, kItemY)), 0) << "a disabled item takes no clicks";
    EXPECT_TRUE(RoutineCalls<kClickLog>().empty());
}

TEST_F(NavigationBehaviourTest, AHoverFadesInAndOutInEightTicksAndThenTheTimerStops) {
    AttachBar(0);
    Move(100);
    // The move picks the hovered item and the hover message arms the fade; the gloss is still 0
    // until the first tick.
    SendMessageA(canvas_, WM_MOUSEHOVER, 0, PointAt(100, kItemY));
    ASSERT_TRUE(bar_.HoverArmed());
    EXPECT_EQ(GlossLevel(2), 0);
    for (int step = 1; step <= 8; ++step) {
        Tick();
        // Each tick adds 20, reaching 160 after 8: at step 3, red should be near 60 * 0.92 = 55.2,
        // within 60 * 0.06 + 2 = 5.6.
        const int alpha = 20 * step;
        EXPECT_NEAR(GlossLevel(2), alpha * 0.92, alpha * 0.06 + 2) << "fade-in step " << step;
    }
    SendMessageA(canvas_, WM_MOUSELEAVE, 0, 0);
    for (int step = 1; step <= 8; ++step) {
        Tick();
        const int alpha = 160 - 20 * step;
        EXPECT_NEAR(GlossLevel(2), alpha * 0.92, alpha * 0.06 + 2) << "fade-out step " << step;
    }
    EXPECT_EQ(bar_.FadeOut().item, 0);
    // KillTimer fails when no timer with that id exists, so false shows the bar already stopped
    // it.
    EXPECT_FALSE(KillTimer(canvas_, reinterpret_cast<UINT_PTR>(canvas_)))
        << "the timer stopped after the last step";
}

TEST_F(NavigationBehaviourTest, MovingOnCutsAnUnfinishedFadeOutShort) {
    AttachBar(0);
    Move(40);
    SendMessageA(canvas_, WM_MOUSEHOVER, 0, 0);
    Tick();
    Tick();
    Tick();
    // After three ticks item 1's fade-in stands at 60; the bar stays armed, so no second hover
    // message is needed.
    Move(100);
    EXPECT_EQ(bar_.FadeOut().item, 1);
    EXPECT_EQ(bar_.FadeIn().item, 2);
    Tick();
    // 140 after one tick shows the fade-out started from the full 160, not from the 60 the fade-in
    // had reached.
    EXPECT_NEAR(GlossLevel(1), 140 * 0.92, 140 * 0.06 + 2) << "item 1 fades out from 140";
    EXPECT_NEAR(GlossLevel(2), 20 * 0.92, 20 * 0.06 + 2) << "item 2 fades in from 20";
    Move(200);
    // Moving to item 3 while item 1 still fades out drops item 1's fade at once, and the fade-out
    // slot passes to item 2.
    EXPECT_EQ(GlossLevel(1), 0) << "item 1 is drawn in its normal look at once";
    EXPECT_EQ(bar_.FadeOut().item, 2);
    EXPECT_EQ(bar_.FadeIn().item, 3);
    bar_.SetItemDisabled(1);
    Move(40);
    EXPECT_EQ(bar_.HoveredItem(), 0) << "a disabled item starts no fade-in";
    EXPECT_EQ(bar_.FadeIn().item, 0);
    // The fade-out of item 3 keeps running although the pointer moved onto a disabled item.
    EXPECT_EQ(bar_.FadeOut().item, 3);
}

TEST_F(NavigationBehaviourTest, OnlyThePaintAfterAChangeComposesTheBar) {
    AttachBar(0);
    const HDC picture = bar_.GetMemoryDc();
    const COLORREF marker = RGB(1, 2, 3);
    SetPixel(picture, 300, 80, marker);
    // With no change since the last paint, the marker survives, so this paint only copied the kept
    // picture.
    PaintNow(canvas_);
    EXPECT_EQ(PixelAt(bar_.GetMemoryDc(), 300, 80), marker) << "the kept picture was copied";
    // Redraw marks the picture as changed, so the next paint composes it again and overwrites the
    // marker.
    bar_.Redraw();
    PaintNow(canvas_);
    EXPECT_NE(PixelAt(bar_.GetMemoryDc(), 300, 80), marker);
    SetPixel(bar_.GetMemoryDc(), 300, 80, marker);
    // A size message, even one carrying zero size, also forces composition on the next paint.
    SendMessageA(canvas_, WM_SIZE, 0, 0);
    PaintNow(canvas_);
    EXPECT_NE(PixelAt(bar_.GetMemoryDc(), 300, 80), marker) << "a size change composes again";
}

TEST_F(NavigationBehaviourTest, ASeparatorAfterItemTwoLiesAtColumns177And178) {
    const COLORREF background = RGB(40, 80, 120);
    AttachBar(0, background);
    bar_.AddSeparator(2);
    bar_.Redraw();
    PaintNow(canvas_);
    const HDC picture = bar_.GetMemoryDc();
    // Item 2 ends at 175 and item 3 starts at 180; the separator's dark column 177 and light
    // column 178 run from row 4 to row 81.
    for (int y : {4, 40, 81}) {
        EXPECT_LT(Brightness(PixelAt(picture, 177, y)), Brightness(background)) << y;
        EXPECT_GT(Brightness(PixelAt(picture, 178, y)), Brightness(background)) << y;
    }
    // Rows 3 and 82 stay background, so the line stops short of both ends of the 85-pixel-high
    // bar.
    for (int y : {3, 82}) {
        EXPECT_EQ(PixelAt(picture, 177, y), background) << y;
        EXPECT_EQ(PixelAt(picture, 178, y), background) << y;
    }
    EXPECT_EQ(PixelAt(picture, 176, 40), background);
    EXPECT_EQ(PixelAt(picture, 179, 40), background);
}

TEST_F(NavigationBehaviourTest, ClearingTheSelectionRedrawsEveryItemThatLostItsMark) {
    AttachBar(1);
    ClickAt(canvas_, 100, kItemY);
    ASSERT_GT(GlossLevel(2), 40) << "item 2 shows the selected look";
    // Per the click table, SelectItem(3, 0) fires no routine and keeps item 2 as SelectedItem, yet
    // item 2 must lose its selected look.
    bar_.SelectItem(3, 0);
    EXPECT_EQ(GlossLevel(2), 0);
    EXPECT_EQ(bar_.SelectedItem(), 2) << "the selected item does not change";
}

TEST_F(NavigationBehaviourTest, AFadeOfARemovedItemDrawsNothing) {
    AttachBar(0);
    Move(200);
    SendMessageA(canvas_, WM_MOUSEHOVER, 0, 0);
    // Only two items remain, so the running fade still names item 3, which now points past the
    // end.
    bar_.RemoveItem(2);
    PaintNow(canvas_);
    const COLORREF before = PixelAt(bar_.GetMemoryDc(), GlossX(3), kGlossY);
    ASSERT_EQ(bar_.FadeIn().item, 3);
    Tick();
    Tick();
    // x 222 is unchanged after two ticks, so the stale fade painted nothing.
    EXPECT_EQ(PixelAt(bar_.GetMemoryDc(), GlossX(3), kGlossY), before);
}

TEST_F(NavigationBehaviourTest, AnItemBelowTheClientAreaIsNeverDrawn) {
    host_.entry().frameDc = SolidPoolDc(600, 500, RGB(40, 80, 120));
    // A 90 by 100 column; the pointer at y 200 below its client area is still reported over item
    // 3.
    HWND column = CreateChild(host_.window(), 500, 0, 90, 100);
    NavigationBar bar;
    ASSERT_GE(bar.Attach(column, 85, 85, 0, 0, 255, 0, kColumnBar), 1);
    for (const char* caption : {"A", "B", "C"}) {
        bar.AddItem({}, caption);
    }
    PaintNow(column);
    std::vector<COLORREF> bottom;
    // Rows 90 to 99 are recorded before any hover; hover, eight ticks and a press on item 3 must
    // leave them as they were.
    for (int y = 90; y < 100; ++y) {
        bottom.push_back(PixelAt(bar.GetMemoryDc(), 40, y));
    }
    SendMessageA(column, WM_MOUSEMOVE, 0, PointAt(40, 200));
    ASSERT_EQ(bar.HoveredItem(), 3);
    SendMessageA(column, WM_MOUSEHOVER, 0, 0);
    for (int tick = 0; tick < 8; ++tick) {
        SendMessageA(column, WM_TIMER, reinterpret_cast<WPARAM>(column), 0);
    }
    SendMessageA(column, WM_LBUTTONDOWN, MK_LBUTTON, PointAt(40, 200));
    for (int y = 90; y < 100; ++y) {
        EXPECT_EQ(PixelAt(bar.GetMemoryDc(), 40, y), bottom[static_cast<size_t>(y - 90)]) << y;
    }
}

// Routines that take the bar away while it is inside a click or a selection.
HWND windowToDestroy = nullptr;
LONG_PTR CALLBACK DestroyTheBarWindow(LONG_PTR) {
    // Destroys the bar's own window from inside its click routine.
    DestroyWindow(windowToDestroy);
    return 0;
}

NavigationBar* barToRebuild = nullptr;
HWND rebuiltPage = nullptr;
LONG_PTR CALLBACK AttachTheBarAgain(LONG_PTR) {
    // The window is read before Detach so the Attach below can reuse it.
    const HWND window = barToRebuild->GetWindow();
    barToRebuild->Detach();
    barToRebuild->Attach(window, 85, 85, 0, 0, 255, 1);
    barToRebuild->AddItem({}, "x");
    // The tenth argument links the new item 2 to rebuiltPage.
    barToRebuild->AddItem({}, "y", 0, {}, 0, 0, 0, {}, {}, rebuiltPage);
    return 0;
}

TEST_F(NavigationBehaviourTest, AClickRoutineThatDestroysTheBarEndsTheClick) {
    AttachBar(1);
    windowToDestroy = canvas_;
    bar_.SetClickHandler(reinterpret_cast<RoutineAddress>(&DestroyTheBarWindow));
    ClickAt(canvas_, 100, kItemY);
    EXPECT_FALSE(IsWindow(canvas_));
    EXPECT_FALSE(bar_.IsAttached());
    // After the window is gone the bar reports no attachment and no selected item.
    EXPECT_EQ(bar_.SelectedItem(), 0) << "nothing is kept of the window it lost";
}

TEST_F(NavigationBehaviourTest, ASelectionRoutineThatRebuildsTheBarShowsNoPageOfTheNewItems) {
    AttachBar(1);
    barToRebuild = &bar_;
    rebuiltPage = CreateChild(host_.window(), 0, 100, 50, 50, "Static", 0, 0);
    bar_.SetClickHandler(reinterpret_cast<RoutineAddress>(&AttachTheBarAgain));
    // SelectItem reports success although the routine replaced all items; the page of the new item
    // 2 must not be shown by this selection.
    EXPECT_EQ(bar_.SelectItem(2, 1), 1);
    EXPECT_FALSE(IsWindowVisible(rebuiltPage));
}

}  // namespace
}  // namespace vendaxo::skin::test
