// Tooltips, the popup-menu skin and the shadow window procedure.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>

#include "skin/core/PopupMenuSkin.h"
#include "skin/core/ShadowWindow.h"
#include "skin/core/SkinStartup.h"
#include "skin/core/SkinState.h"
#include "skin/core/TooltipWindow.h"
#include "skin/core/WindowProps.h"
#include "tests/skin/core/SkinTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/TestWindow.h"

namespace vendaxo::skin::test {
namespace {

using vendaxo::test::LiveGdiObjectCount;

class TooltipTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ICC_WIN95_CLASSES registers the tooltip class, among others, before any
        // TooltipWindow::Create in these tests.
        INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&init);
    }

    // The tool as the tooltip keeps it, its text included.
    struct StoredTool {
        bool found = false;
        RECT rect{};
        std::string text;
    };
    // Asks the control itself for tool id of the owner window. found is the TTM_GETTOOLINFOA
    // result, so it is false for a tool the control doesn't know.
    StoredTool Read(const TooltipWindow& tooltip, UINT id) {
        char text[128] = {};
        TOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V1_SIZE;
        tool.hwnd = tooltip.GetOwner();
        tool.uId = id;
        tool.lpszText = text;
        StoredTool stored;
        stored.found =
            SendMessageA(tooltip.GetWindow(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool));
        stored.rect = tool.rect;
        // TTM_GETTEXTA fills the tool's lpszText buffer. wParam carries that buffer's size, so
        // text can't exceed 128 bytes.
        SendMessageA(tooltip.GetWindow(), TTM_GETTEXTA, sizeof(text),
                     reinterpret_cast<LPARAM>(&tool));
        stored.text = text;
        return stored;
    }

    vendaxo::test::TestWindow owner_{false, 300, 200};
};

TEST_F(TooltipTest, CreatesATopmostTooltipWithTheRightStyles) {
    // Each pass makes a fresh tooltip and destroys its window by hand, because the object alone
    // leaves the window alive (see the copy at the end of the next test).
    for (bool balloon : {false, true}) {
        TooltipWindow tooltip;
        HWND window = tooltip.Create(owner_.hwnd(), balloon);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(tooltip.GetWindow(), window);
        const LONG style = GetWindowLongA(window, GWL_STYLE);
        EXPECT_TRUE(style & TTS_ALWAYSTIP);
        EXPECT_EQ((style & TTS_BALLOON) != 0, balloon);
        EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
        // Create sets the maximum tip width, and 600 is the value SetMaxWidth later returns as the
        // previous one.
        EXPECT_EQ(SendMessageA(window, TTM_GETMAXTIPWIDTH, 0, 0), 600);
        DestroyWindow(window);
    }
}

TEST_F(TooltipTest, ToolsKeepTheirOwnRectanglesAndTexts) {
    TooltipWindow tooltip;
    tooltip.Create(owner_.hwnd());
    // A tool added without a rectangle must cover the owner's whole client rectangle, as the check
    // against GetClientRect shows.
    tooltip.AddTool("整个窗口", 1);
    RECT second{10, 20, 60, 40};
    tooltip.AddTool("second", 2, &second);
    EXPECT_EQ(tooltip.GetToolCount(), 2);

    RECT client{};
    GetClientRect(owner_.hwnd(), &client);
    StoredTool whole = Read(tooltip, 1);
    ASSERT_TRUE(whole.found);
    EXPECT_TRUE(EqualRect(&whole.rect, &client));
    EXPECT_EQ(whole.text, "整个窗口");

    tooltip.UpdateToolText(2, "changed");
    // Changing tool 1's rectangle must leave its text alone, and changing tool 2's text must leave
    // tool 1's text alone.
    tooltip.SetToolRect(1, RECT{1, 2, 3, 4});
    EXPECT_EQ(Read(tooltip, 1).text, "整个窗口");
    EXPECT_EQ(Read(tooltip, 2).text, "changed");
    const RECT moved{1, 2, 3, 4};
    StoredTool movedTool = Read(tooltip, 1);
    EXPECT_TRUE(EqualRect(&movedTool.rect, &moved));

    tooltip.SetBackColour(0x123456);
    tooltip.SetTextColour(0x654321);
    EXPECT_EQ(SendMessageA(tooltip.GetWindow(), TTM_GETTIPBKCOLOR, 0, 0), 0x123456);
    EXPECT_EQ(SendMessageA(tooltip.GetWindow(), TTM_GETTIPTEXTCOLOR, 0, 0), 0x654321);
    // TTM_SETMAXTIPWIDTH returns the previous width, so this also confirms the 600 that Create
    // set.
    EXPECT_EQ(tooltip.SetMaxWidth(300), 600);

    tooltip.DeleteTool(1);
    EXPECT_EQ(tooltip.GetToolCount(), 1);
    EXPECT_FALSE(Read(tooltip, 1).found);

    // A copy drives the same tooltip window; destroying the object leaves it alive.
    {
        TooltipWindow copy = tooltip;
        copy.AddCallbackTool(RECT{0, 0, 5, 5}, 3);
    }
    // Two tools: tool 2 plus the callback tool that the copy added to the same window.
    EXPECT_EQ(tooltip.GetToolCount(), 2);
    EXPECT_TRUE(IsWindow(tooltip.GetWindow()));
    DestroyWindow(tooltip.GetWindow());
}

class PopupMenuTest : public ::testing::Test {
protected:
    // Registers one menu with items 120 by 24: item 1 ordinary, item 2 a separator. Measure's
    // cases refer to them by number.
    void SetUp() override {
        SkinnedMenu& menu = skinnedMenuRegistry.AppendNew();
        menu.itemWidth = 120;
        menu.itemHeight = 24;
        menu.items.AppendNew();
        menu.items.AppendNew().separator = 1;
    }

    // Starts from 7 by 9, so any item the skin does not handle comes back as 7 by 9 unchanged.
    // itemData carries the item number in its low word and the menu number in its high word.
    static MEASUREITEMSTRUCT Measure(ULONG_PTR itemData) {
        MEASUREITEMSTRUCT measure{};
        measure.CtlType = ODT_MENU;
        measure.itemWidth = 7;
        measure.itemHeight = 9;
        measure.itemData = itemData;
        MeasureMenuItem(nullptr, &measure);
        return measure;
    }

    SkinGlobalsScope globals_;
};

TEST_F(PopupMenuTest, MeasuresItemsOfRegisteredMenusOnly) {
    struct Case {
        ULONG_PTR itemData;
        UINT width;
        UINT height;
    };
    // Menu and item numbers start at 1, so menu 0, item 0, menu 2 and the high word 0xFFFF (menu
    // -1) all miss. The separator is measured at half the item height, 24 / 2 = 12.
    const Case cases[] = {
        {MAKELONG(1, 1), 120, 24},                       // ordinary item
        {MAKELONG(2, 1), 120, 12},                       // separator
        {MAKELONG(1, 2), 7, 9},                          // no such menu
        {MAKELONG(1, 0), 7, 9},    {0xFFFF0001u, 7, 9},  // menu -1
        {MAKELONG(3, 1), 7, 9},                          // item beyond the menu's list
        {MAKELONG(0, 1), 7, 9},
    };
    for (const Case& c : cases) {
        const MEASUREITEMSTRUCT measure = Measure(c.itemData);
        EXPECT_EQ(measure.itemWidth, c.width) << std::hex << c.itemData;
        EXPECT_EQ(measure.itemHeight, c.height) << std::hex << c.itemData;
    }
}

TEST_F(PopupMenuTest, SkinnedPopupKeepsTheFirstProcedureAndSwallowsNcPaint) {
    int ncPaints = 0;
    vendaxo::test::TestWindow window(true, 160, 120,
                                     [&](HWND, UINT message, WPARAM, LPARAM, LRESULT&) {
                                         ncPaints += message == WM_NCPAINT;
                                         return false;
                                     });
    // GDI+ is started for the frame painting and stopped at the end with the same token.
    const ULONG_PTR token = StartGdiplus();
    const LONG_PTR original = GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC);
    SkinPopupMenuWindow(window.hwnd());
    EXPECT_EQ(ReadProp(window.hwnd(), prop::kHwHProc), original);
    // A second call must not store PopupMenuProc as the previous procedure. If it did, forwarded
    // messages would reach PopupMenuProc again instead of the window's own procedure.
    SkinPopupMenuWindow(window.hwnd());
    EXPECT_EQ(ReadProp(window.hwnd(), prop::kHwHProc), original);
    EXPECT_EQ(GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC),
              reinterpret_cast<LONG_PTR>(&PopupMenuProc));
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // The skin gives the popup a non-rectangular region, which GetWindowRgn reports as
    // COMPLEXREGION.
    EXPECT_EQ(GetWindowRgn(window.hwnd(), region), COMPLEXREGION);
    DeleteObject(region);

    ncPaints = 0;
    const size_t poolBefore = memoryDcPool.size();
    // WM_NCPAINT is answered with 0 and never reaches the test procedure. The memory DC taken for
    // the frame must go back to the pool.
    EXPECT_EQ(SendMessageA(window.hwnd(), WM_NCPAINT, 1, 0), 0);
    EXPECT_EQ(ncPaints, 0);
    EXPECT_EQ(memoryDcPool.size(), poolBefore) << "the frame's DC goes back";
    // Messages the skin doesn't handle still reach the original procedure, which sets the text.
    SendMessageA(window.hwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x"));
    char text[4] = {};
    GetWindowTextA(window.hwnd(), text, sizeof(text));
    EXPECT_STREQ(text, "x");
    // The original procedure goes back before the TestWindow is destroyed.
    SetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC, original);
    StopGdiplus(token, true);
}

TEST_F(PopupMenuTest, RepeatedFramePaintsAndARefusedRegionLeakNothing) {
    vendaxo::test::TestWindow window(true, 160, 120);
    const ULONG_PTR token = StartGdiplus();
    const LONG_PTR original = GetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC);
    // The first call is made before counting, so objects that are made once and kept are not taken
    // for a leak in the loop below.
    SkinPopupMenuWindow(window.hwnd());  // warm-up
    const size_t poolBefore = memoryDcPool.size();
    int objectsBefore = LiveGdiObjectCount();
    for (int paint = 0; paint < 100; ++paint) {
        SendMessageA(window.hwnd(), WM_NCPAINT, 1, 0);
    }
    EXPECT_EQ(memoryDcPool.size(), poolBefore);
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);

    // A window that is gone refuses the region, which is then freed here.
    const HWND gone = CreatePopup(0, 0, 50, 50, false);
    DestroyWindow(gone);
    objectsBefore = LiveGdiObjectCount();
    // SetWindowRgn fails on a window that is gone, and the system takes ownership of a region only
    // on success. The live GDI object count staying equal shows the skin freed it.
    SkinPopupMenuWindow(gone);
    EXPECT_EQ(LiveGdiObjectCount(), objectsBefore);
    SetWindowLongPtrA(window.hwnd(), GWLP_WNDPROC, original);
    StopGdiplus(token, true);
}

TEST_F(PopupMenuTest, OneHookWaitsServesOneEventAndLeavesNoneBehind) {
    vendaxo::test::TestWindow window;
    // Two menus about to open before a popup shows: the second waits on the first hook.
    HookNextMenuPopup();
    const HWINEVENTHOOK first = menuPopupHook.get();
    ASSERT_NE(first, nullptr);
    HookNextMenuPopup();
    EXPECT_EQ(menuPopupHook.get(), first) << "no second hook";
    // Calls the event procedure directly, as the system would, with the given hook handle and this
    // thread's id.
    const auto fire = [&](HWINEVENTHOOK hook) {
        MenuPopupEventProc(hook, EVENT_SYSTEM_MENUPOPUPSTART, window.hwnd(), OBJID_CLIENT,
                           CHILDID_SELF, GetCurrentThreadId(), 0);
    };
    fire(first);
    EXPECT_FALSE(menuPopupHook) << "the event cleared the pending hook";
    // A menu-popup event for a window that isn't a #32768 window only clears the pending hook and
    // skins nothing.
    EXPECT_EQ(ReadProp(window.hwnd(), prop::kHwHProc), 0) << "not a #32768 window";
    EXPECT_FALSE(UnhookWinEvent(first)) << "the hook that fired is gone";
    fire(first);  // a late event of the served hook changes nothing
    EXPECT_FALSE(menuPopupHook);

    HookNextMenuPopup();
    const HWINEVENTHOOK pending = menuPopupHook.get();
    ASSERT_NE(pending, nullptr);
    // Ending the skin must also unhook a hook that is still waiting for its event, or its callback
    // could outlive the skin's state.
    DestroySkinGlobals();
    EXPECT_FALSE(menuPopupHook);
    EXPECT_FALSE(UnhookWinEvent(pending)) << "the skin's end removed the pending hook";
}

int shadowPaints = 0;
// Installed as the shadow painter so a WM_SIZE can be counted without painting anything.
void CountShadowPaint(HWND) {
    ++shadowPaints;
}

TEST(DestroySkinGlobals, DestroysTheTooltipWindowsOfEntriesAndButtons) {
    SkinGlobalsScope globals;
    INITCOMMONCONTROLSEX init{sizeof(init), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    vendaxo::test::TestWindow owner;
    // Both the entry's caption tooltip and a button item's tooltip get real windows, so
    // DestroySkinGlobals must reach tooltips at both levels.
    SkinRegistryEntry& entry = *SkinEntryAt(RegisterPlainWindow(owner.hwnd()));
    const HWND captionTips = entry.tooltip.Create(owner.hwnd());
    int position = 0;
    const HWND buttonTips =
        TakeBlankOrAppend(entry.buttonItems, position).tooltip.Create(owner.hwnd());
    ASSERT_TRUE(IsWindow(captionTips));
    ASSERT_TRUE(IsWindow(buttonTips));
    DestroySkinGlobals();
    EXPECT_FALSE(IsWindow(captionTips));
    EXPECT_FALSE(IsWindow(buttonTips));
    // The globals are recreated before the scope above ends.
    CreateSkinGlobals();
}

TEST(ShadowWindowProc, RepaintsOnSizeAndDragsOnlyWhenTheEntryAllows) {
    SkinGlobalsScope globals;
    RegisterSkinWindowClass(kShadowWindowClass, &ShadowWindowProc);
    int captionDrags = 0;
    vendaxo::test::TestWindow owner(
        false, 200, 100, [&](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
            if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
                ++captionDrags;
                result = 0;
                // Returning true with result set marks the message handled.
                return true;  // no modal move loop in a test
            }
            return false;
        });
    const int index = RegisterPlainWindow(owner.hwnd());
    HWND shadow =
        CreateWindowExA(WS_EX_LAYERED | WS_EX_TRANSPARENT, kShadowWindowClass, "", WS_POPUP, 0, 0,
                        50, 50, owner.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(shadow, nullptr);
    // Links the shadow to its owner, through whose registry entry ShadowWindowProc finds the
    // shadowDrag setting.
    WriteHandleProp(shadow, prop::kYyckGlck, owner.hwnd());

    SetShadowPainter(&CountShadowPaint);
    shadowPaints = 0;
    // A size change must repaint the shadow exactly once through the installed painter.
    SendMessageA(shadow, WM_SIZE, 0, MAKELPARAM(60, 60));
    EXPECT_EQ(shadowPaints, 1);
    // The painter is cleared before the drag checks, so the later messages paint nothing through
    // CountShadowPaint.
    SetShadowPainter(nullptr);

    // Without shadowDrag a click on the shadow does nothing. Once shadowDrag is 1, it starts a
    // caption drag of the owner, seen as one WM_NCLBUTTONDOWN with HTCAPTION.
    SendMessageA(shadow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(captionDrags, 0);
    SkinEntryAt(index)->shadowDrag = 1;
    SendMessageA(shadow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(captionDrags, 1);
    DestroyWindow(shadow);
    // The class is unregistered only after its last window is destroyed.
    UnregisterClassA(kShadowWindowClass, GetModuleHandleA(nullptr));
}

}  // namespace
}  // namespace vendaxo::skin::test
