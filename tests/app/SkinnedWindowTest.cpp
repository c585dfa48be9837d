// The main window as the skin steps leave it: the frame entry and its settings,
// the navigation bar, the logo and tab panels, the page panels, labels and
// buttons, each window subclassed once.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/SkinObjects.h"
#include "skin/core/SkinGlobals.h"
#include "skin/core/SkinRegistry.h"
#include "skin/core/SkinState.h"
#include "skin/core/WindowProps.h"
#include "tests/app/MainWindowFixture.h"

namespace vendaxo::app::test {
namespace {

using SkinnedWindowTest = MainWindowTest;

// Turns a control identifier into its window handle through Ctl; skin records are keyed by HWND,
// so every lookup below goes through here.
HWND Handle(std::uint32_t control) {
    return forms::ControlHandle(Ctl(control));
}

HWND MainWindow() {
    return forms::WindowHandle(主窗口);
}

// Zero means the main window has no skin entry, which is why the first test asserts a nonzero
// index before reading fields.
int RegistryIndex() {
    return skin::FindSkinEntry(MainWindow());
}

// SkinEntryAt can yield null, so a static default-built entry stands in; a missing entry then
// fails on field checks instead of dereferencing null.
const skin::SkinRegistryEntry& Entry() {
    static const skin::SkinRegistryEntry blank;
    const skin::SkinRegistryEntry* entry = skin::SkinEntryAt(RegistryIndex());
    return entry ? *entry : blank;
}

// FindIndex gives the index of the item whose window matches, and At turns it into a pointer;
// callers check that pointer against null before reading it.
template <typename Item>
const Item* ItemOf(const skin::OneBasedList<Item>& list, HWND window) {
    const int index = list.FindIndex([&](const Item& item) { return item.window == window; });
    return list.At(index);
}

TEST_F(SkinnedWindowTest, TheFrameIsSkinnedOnceWithItsCaptionStatusStripAndSettings) {
    ASSERT_NE(RegistryIndex(), 0);
    // The registry's own search must agree with FindSkinEntry, and the ForEach count shows the
    // main window holds exactly one entry, not one per skin pass.
    EXPECT_EQ(skin::skinRegistry.FindIndex([](const skin::SkinRegistryEntry& entry) {
        return entry.window == MainWindow();
    }),
              RegistryIndex());
    int entriesForWindow = 0;
    skin::skinRegistry.ForEach([&](const skin::SkinRegistryEntry& entry) {
        entriesForWindow += entry.window == MainWindow() ? 1 : 0;
    });
    EXPECT_EQ(entriesForWindow, 1);

    const skin::SkinRegistryEntry& entry = Entry();
    // Frame values the skin steps applied: an 80-pixel caption, a menu button without a help
    // button, a fixed size and a 25-pixel status strip.
    EXPECT_EQ(entry.captionHeight, 80);
    EXPECT_EQ(entry.hasMenuButton, 1);
    EXPECT_EQ(entry.hasHelpButton, 0);
    EXPECT_EQ(entry.sizable, 0);
    EXPECT_EQ(entry.statusBarHeight, 25);
    // Three status panels: the first two carry text with width -1, the third has width 0 and no
    // text.
    ASSERT_EQ(entry.statusPanels.Count(), 3);
    EXPECT_EQ(entry.statusPanels.At(1)->width, -1);
    EXPECT_EQ(entry.statusPanels.At(1)->text, "当前版本:V4.71");
    EXPECT_EQ(entry.statusPanels.At(2)->width, -1);
    EXPECT_EQ(entry.statusPanels.At(2)->text, "技术支持QQ：20150105");
    EXPECT_EQ(entry.statusPanels.At(3)->width, 0);
    EXPECT_TRUE(entry.statusPanels.At(3)->text.empty());
    EXPECT_FALSE(entry.backgroundImage.empty());

    EXPECT_EQ(entry.closeAnimation, 4);
    EXPECT_EQ(entry.statusInverseText, 0);
    EXPECT_EQ(entry.statusHalo, 1);
    EXPECT_EQ(entry.statusTextColour, 0xFFFFFFu);
    EXPECT_EQ(entry.statusHaloColour, 0xFF8800u);
    EXPECT_EQ(entry.statusFont, "宋体");
    EXPECT_EQ(entry.statusFontSize, 15);
    // The theme colours are skin-wide globals rather than fields of the entry, so they are read
    // from the skin namespace directly.
    EXPECT_EQ(skin::themeBaseColour, 0xB57933u);
    EXPECT_EQ(skin::themeColour, 0xDDCA22u);
}

// With no caption, sizing frame or maximise box, nothing is taken from the client area: it equals
// the 841 by 568 window rectangle the start tests check.
TEST_F(SkinnedWindowTest, TheWindowIsBorderlessWithMenuMinimiseAndCloseButtons) {
    const LONG_PTR style = GetWindowLongPtrA(MainWindow(), GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & (WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX));
    RECT client{};
    GetClientRect(MainWindow(), &client);
    EXPECT_EQ(client.right, 841);
    EXPECT_EQ(client.bottom, 568);
}

TEST_F(SkinnedWindowTest, TheNavigationBarHasItsFiveItemsWithTheFirstCurrent) {
    ASSERT_TRUE(navigationBar);
    EXPECT_EQ(navigationBar->GetWindow(), Handle(导航画板));
    // Items are one-based while the captions array is zero-based, hence item - 1.
    ASSERT_EQ(navigationBar->ItemCount(), 5);
    const char* const captions[] = {"欢迎页", "发优惠券", "软件设置", "软件更新", "退出系统"};
    for (int item = 1; item <= 5; ++item) {
        EXPECT_EQ(navigationBar->GetItemCaption(item), captions[item - 1]);
        EXPECT_FALSE(navigationBar->Item(item)->image.empty()) << item;
    }
    // The page tests may clear the marks; none of them switches the current item.
    EXPECT_EQ(navigationBar->SelectedItem(), 1);
}

// The logo window has no child and a kWxkZpf value of 0, while the tab window reads 1 and is also
// registered as a container of the main window's entry.
TEST_F(SkinnedWindowTest, TheLogoAndTabPanelsSitOnTheirWindows) {
    ASSERT_TRUE(logoPanel);
    ASSERT_TRUE(tabPanel);
    const HWND logo = Handle(画板1);
    const HWND tab = Handle(选择夹1);
    EXPECT_EQ(logoPanel->GetWindow(), logo);
    EXPECT_EQ(GetWindow(logo, GW_CHILD), nullptr);
    EXPECT_EQ(skin::ReadNumberProp(logo, skin::prop::kWxkZpf), 0);
    EXPECT_EQ(tabPanel->GetWindow(), tab);
    EXPECT_EQ(skin::ReadNumberProp(tab, skin::prop::kWxkZpf), 1);
    EXPECT_NE(skin::FindContainerIndex(RegistryIndex(), tab), 0);
}

TEST_F(SkinnedWindowTest, ThePagePanelsAreFilledContainersWithTheirFrames) {
    const struct {
        std::uint32_t panel;
        int framed;
    } panels[] = {
        {外形框1, 0},  {外形框4, 1},  {外形框5, 0},           {外形框6, 0}, {外形框3, 1},
        {外形框7, 1},  {外形框10, 1}, {外形框2, 1},           {外形框8, 1}, {外形框9, 1},
        {外形框11, 1}, {外形框12, 1}, {外形框_创建优惠券, 0},
    };
    // Each page panel must share one fill colour and be fully opaque at alpha 255; only the framed
    // flag differs from panel to panel, as the table gives it.
    for (const auto& expected : panels) {
        // A missing registry entry gives null here, so the assertion reports the panel instead of
        // searching the blank entry.
        const skin::ContainerItem* item =
            skin::SkinEntryAt(RegistryIndex())
                ? ItemOf(Entry().containerItems, Handle(expected.panel))
                : nullptr;
        ASSERT_NE(item, nullptr) << expected.panel;
        EXPECT_EQ(item->fillColour, 0xFAF4E7u) << expected.panel;
        EXPECT_EQ(item->fillAlpha, 255) << expected.panel;
        EXPECT_EQ(item->framed, expected.framed) << expected.panel;
    }
}

TEST_F(SkinnedWindowTest, TheLabelsAreSkinnedWithTheirTextColours) {
    const struct {
        std::uint32_t label;
        COLORREF colour;
    } labels[] = {
        {标签10, 0x80},     {标签6, 0},     {标签7, 0},  {标签8, 0x808080}, {标签14, 0},
        {标签9, 0},         {标签3, 0},     {标签4, 0},  {标签15, 0},       {标签34, 0xFF},
        {标签35, 0x808080}, {标签17, 0},    {标签19, 0}, {标签22, 0},       {标签25, 0},
        {标签23, 0},        {标签24, 0},    {标签26, 0}, {标签27, 0},       {标签16, 0},
        {标签32, 0},        {标签11, 0},    {标签36, 0}, {标签37, 0},       {标签38, 0},
        {标签40, 0},        {标签28, 0xFF},
    };
    // The count assertion makes a row added to or dropped from the table show up as a failure.
    ASSERT_EQ(std::size(labels), 27u);
    for (const auto& expected : labels) {
        const skin::LabelItem* item = ItemOf(Entry().labelItems, Handle(expected.label));
        ASSERT_NE(item, nullptr) << expected.label;
        EXPECT_EQ(item->textColour, expected.colour) << expected.label;
        EXPECT_EQ(item->fontName, "宋体") << expected.label;
        EXPECT_EQ(item->wrap, 0) << expected.label;
    }
}

TEST_F(SkinnedWindowTest, ThePageButtonsAreFramedGradientButtonsAndTheOthersAreNot) {
    const std::uint32_t skinned[] = {
        按钮14, 按钮11, 按钮12,          按钮13,         按钮3,          按钮4,  按钮6,
        按钮21, 按钮22, 按钮10_调整金额, 按钮6_拆分标签, 按钮7_拆分标签, 按钮23, 按钮24,
        按钮1,  按钮2,  按钮7,           按钮8,          按钮9,          按钮10, 按钮25,
        按钮30, 按钮26, 按钮27,          按钮28,         按钮29,         按钮31, 按钮32,
    };
    // All 28 page buttons must be kind 1, framed, laid out horizontally and switched to owner
    // drawing.
    ASSERT_EQ(std::size(skinned), 28u);
    for (const std::uint32_t button : skinned) {
        const skin::ButtonItem* item = ItemOf(Entry().buttonItems, Handle(button));
        ASSERT_NE(item, nullptr) << button;
        EXPECT_EQ(item->kind, 1) << button;
        EXPECT_EQ(item->framed, 1) << button;
        EXPECT_EQ(item->horizontalLayout, 1) << button;
        EXPECT_TRUE(GetWindowLongPtrA(Handle(button), GWL_STYLE) & BS_OWNERDRAW) << button;
    }
    for (const std::uint32_t button : {按钮5, 按钮17, 按钮18, 按钮19, 按钮20}) {
        const skin::ButtonItem* item = ItemOf(Entry().buttonItems, Handle(button));
        // The check passes when the button has no item at all, so it only requires that these five
        // are not styled like the page buttons.
        EXPECT_FALSE(item && item->kind == 1 && item->framed == 1) << button;
    }
}

// EnumChildWindows callback: the LPARAM carries the vector pointer, and returning TRUE keeps the
// walk going over every descendant.
BOOL CALLBACK CollectWindow(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// If either saved procedure equalled the current one, calling the "previous" procedure would
// re-enter the same procedure, as happens when a window is subclassed twice.
TEST_F(SkinnedWindowTest, NoWindowKeepsItsOwnProcedureAsTheOneBeforeIt) {
    std::vector<HWND> windows{MainWindow()};
    EnumChildWindows(MainWindow(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
    // Both lower bounds guard against an empty walk or no subclassing at all, in which case a
    // saved value of 0 would pass the inequality check trivially.
    ASSERT_GT(windows.size(), 100u);
    int subclassed = 0;
    for (const HWND window : windows) {
        const LONG_PTR current = GetWindowLongPtrA(window, GWLP_WNDPROC);
        for (const char* property : {skin::prop::kHwHProc, skin::prop::kWxkHProc}) {
            const LONG_PTR previous = skin::ReadProp(window, property);
            subclassed += previous != 0 ? 1 : 0;
            EXPECT_NE(previous, current)
                << property << " of control " << GetWindowLongPtrA(window, GWLP_ID);
        }
    }
    EXPECT_GT(subclassed, 80);
}

}  // namespace
}  // namespace vendaxo::app::test
