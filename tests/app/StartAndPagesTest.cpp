// The program's start, the window's initial states, the creation handler and
// the page buttons, links and exclusive check boxes.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "app/Globals.h"
#include "app/Settings.h"
#include "forms/Controls.h"
#include "forms/Program.h"
#include "forms/Properties.h"
#include "forms/SystemCommands.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "gdiplus/ColourMatrix.h"
#include "gdiplus/Wrappers.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/GdiplusSession.h"

namespace vendaxo::app::test {
namespace {

using StartTest = MainWindowTest;
using PageTest = MainWindowTest;

// AtLoad holds values captured as the load returned: the colour matrix still all zero, no send
// worker, and the activity name already filled by the creation handler.
TEST_F(StartTest, GlobalsAreBuiltAndTheCreatedEventRanInsideTheLoad) {
    // Read as the load returned, before any loop ran: the filled name comes from the
    // load itself.
    EXPECT_TRUE(AtLoad().colourMatrixAllZero);
    EXPECT_TRUE(AtLoad().workerEmpty);
    EXPECT_EQ(AtLoad().activityName, "2015年01月05日会员送优惠券活动");
}

TEST_F(StartTest, TheMatrixTheDrawingUsesLivesFromStartToEnd) {
    // The end frees it: ProgramEnd sees that in a process of its own.
    ASSERT_NE(gdiplus::colourMatrix, nullptr);
    const Gdiplus::ColorMatrix* const shared = gdiplus::colourMatrix.get();
    const vendaxo::test::GdiplusSession session;
    ASSERT_TRUE(session.started());
    gdiplus::BitmapWrapper picture;
    ASSERT_TRUE(picture.CreateEmptyBitmap(1, 1));
    gdiplus::BitmapWrapper target;
    ASSERT_TRUE(target.CreateEmptyBitmap(1, 1));
    gdiplus::GraphicsWrapper graphics;
    ASSERT_TRUE(graphics.GetImageGraphicsContext(target));
    graphics.DrawImageWithOpacity(picture, 0, 0, 1, 1, 0, 0, 1, 1, 0.75f);
    EXPECT_EQ(gdiplus::colourMatrix.get(), shared);
    // m[3][3] is the alpha scale in a GDI+ ColorMatrix, and m[4][4] stays 1 as the matrix's
    // homogeneous term.
    EXPECT_FLOAT_EQ(shared->m[3][3], 0.75f);
    EXPECT_FLOAT_EQ(shared->m[4][4], 1.0f);
}

TEST_F(StartTest, StopBeforeAnyStartOnlyLogs) {
    // No test of this program starts a worker, so the stop finds none to stop.
    const size_t lines = LogLineCount();
    // The stop adds one log line, counted once though it appears in both log edit boxes; no worker
    // thread exists afterwards and no service request was made.
    Click(按钮12);
    EXPECT_EQ(LogLineCount(), lines + 1);
    EXPECT_EQ(LastLogMessage(编辑框1), "用户手动退出！");
    EXPECT_EQ(LastLogMessage(编辑框3), "用户手动退出！");
    EXPECT_FALSE(sendWorkerThread);
    EXPECT_TRUE(Requests().empty());
}

TEST_F(StartTest, CreationSetsTheScheduledTimeToTodaysMidnightInItsFormat) {
    // The stored value is a date-time double equal to the parsed text, and the date box shows it
    // in the same year-month-day hours:minutes:seconds layout, with the time at 00:00:00.
    EXPECT_EQ(forms::GetPropertyAs<double>(Ctl(日期框1), forms::kDateTime),
              forms::TextToDateTime("2015-01-05 00:00:00"));
    char shown[64] = {};
    GetWindowTextA(forms::ControlHandle(Ctl(日期框1)), shown, sizeof(shown));
    EXPECT_STREQ(shown, "2015-01-05 00:00:00");
}

TEST_F(StartTest, TemplateStatesAndTextsAsTheWindowOpens) {
    for (std::uint32_t hidden : {超级列表框1, 超级列表框2, 超级列表框3, 日期框1}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
    }
    for (std::uint32_t checked : {单选框1, 单选框7, 选择框1}) {
        EXPECT_TRUE(IsChecked(checked)) << checked;
    }
    for (std::uint32_t unchecked :
         {单选框2, 单选框3, 单选框4, 单选框5, 单选框6, 单选框8, 选择框2}) {
        EXPECT_FALSE(IsChecked(unchecked)) << unchecked;
    }
    EXPECT_EQ(Text(编辑框_交易额小), "0");
    EXPECT_EQ(Text(编辑框_交易额大), "0");
    EXPECT_EQ(Text(编辑框_调整金额), "50");
    EXPECT_EQ(Text(0), "Vendaxo（Pendrix）4.71-Halvane软件 QQ:20150105");
    EXPECT_NE(Text(标签34).find("● 销售客服QQ：20150105\r\n\r\n● 技术支持QQ：20150105"),
              std::string::npos);

    const HWND window = forms::WindowHandle(主窗口);
    // The control's GWLP_ID equals its identifier, so a handle found through Ctl maps back to the
    // same number.
    EXPECT_EQ(
        static_cast<std::uint32_t>(GetWindowLongPtrA(forms::ControlHandle(Ctl(按钮25)), GWLP_ID)),
        static_cast<std::uint32_t>(按钮25));
    // The outer window rectangle is 841 by 568, the same size as the client area the skin tests
    // read, since the skinned window has no border.
    RECT place{};
    GetWindowRect(window, &place);
    EXPECT_EQ(place.right - place.left, 841);
    EXPECT_EQ(place.bottom - place.top, 568);
}

// Columns are read by position, and a width of 0 marks a column that is kept but hidden.
TEST_F(StartTest, ListColumnsKeepTheirTitlesAndHiddenWidths) {
    struct Case {
        std::uint32_t list;
        std::vector<std::pair<std::string, int>> columns;
    };
    const Case cases[] = {
        {超级列表框3,
         {{"ID", 50},
          {"优惠卷状态", 222},
          {"面额", 80},
          {"到期时间", 100},
          {"使用条件(订单满多少元)", 363},
          {"好评送(张)", 0},
          {"手动送(张)", 0}}},
        {超级列表框2,
         {{"ID", 50},
          {"营销活动名称", 222},
          {"状态", 80},
          {"目标会员数", 80},
          {"发送短信人数", 0},
          {"时间", 385}}},
        {超级列表框1,
         {{"ID", 50},
          {"会员标签", 120},
          {"交易额区间(元)", 100},
          {"调整金额", 70},
          {"修正状态", 70},
          {"完成情况", 100},
          {"时间", 300},
          {"C1", 0},
          {"C2", 0}}},
    };
    for (const Case& c : cases) {
        const HWND list = forms::ControlHandle(Ctl(c.list));
        for (size_t index = 0; index < c.columns.size(); ++index) {
            char title[64] = {};
            LVCOLUMNA column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = title;
            // The buffer size tells LVM_GETCOLUMNA where to cut a long title.
            column.cchTextMax = sizeof(title);
            ASSERT_TRUE(
                SendMessageA(list, LVM_GETCOLUMNA, index, reinterpret_cast<LPARAM>(&column)))
                << c.list << " " << index;
            EXPECT_EQ(title, c.columns[index].first);
            EXPECT_EQ(column.cx, c.columns[index].second) << title;
        }
    }
}

TEST_F(StartTest, BrowserBoxesOpenOnTheirStartPages) {
    // The sign-in page in the sub-account box, the maker's site in the two boxes of
    // the maker's pages; no other box opens a page.
    const std::string site = Server().BaseUrl() + "/";
    const std::pair<std::uint32_t, std::string> startPages[] = {
        {超文本浏览框3, "https://login.taobao.com/member/login.jhtml"},
        {超文本浏览框1, site},
        {超文本浏览框4, site},
    };
    const auto& navigations = AtLoad().navigations;
    // The size must be three and each box must appear in the list, so each box opened exactly one
    // page: for example a box found twice would push the size to four.
    ASSERT_EQ(navigations.size(), std::size(startPages));
    for (const auto& [box, address] : startPages) {
        const auto opened =
            std::find_if(navigations.begin(), navigations.end(),
                         [&](const auto& navigation) { return navigation.box.control == box; });
        ASSERT_NE(opened, navigations.end()) << box;
        EXPECT_EQ(opened->address, address) << box;
    }
}

// Each button is clicked after two different starting pages are set directly, so the page it shows
// cannot depend on the page that was shown before.
TEST_F(PageTest, PageButtonsShowTheirPagesWhateverPageWasShown) {
    const std::pair<std::uint32_t, int> buttons[] = {
        {按钮11, kSubAccountPage},    {按钮30, kAllCouponsPage}, {按钮13, kSendRecordsPage},
        {按钮22, kUpgradeStatusPage}, {按钮24, kSettingsPage},   {按钮27, kSendPage},
        {按钮29, kSendPage},          {按钮10, kSendPage},
    };
    for (const auto& [button, page] : buttons) {
        for (int before : {kHomePage, kUpgradeStatusPage}) {
            forms::SetProperty(Ctl(选择夹1), forms::kCurrentPage, before);
            Click(button);
            EXPECT_EQ(forms::GetPropertyAs<std::int32_t>(Ctl(选择夹1), forms::kCurrentPage), page)
                << button << " from page " << before;
        }
    }
}

TEST_F(PageTest, LinkButtonsLoadTheirAddressesIntoTheSubAccountBox) {
    const std::string service = Server().BaseUrl();
    const std::pair<std::uint32_t, std::string> links[] = {
        {按钮2, "https://login.taobao.com/member/login.jhtml"},
        {按钮7,
         "https://oauth.taobao.com/authorize?response_type=code&client_id=12345678"
         "&redirect_uri=" +
             service + "/Login.aspx&state=1&view=web"},
        {按钮8, service + "/tb/coupon/CouponCreate.aspx"},
        {按钮1, service + "/shop"},
        {按钮32, service + "/"},
        {按钮31, service + "/"},
        {按钮20, service + "/"},
        {按钮19, service + "/"},
        {按钮18, service + "/"},
        {按钮9, service + "/"},
        {按钮17, service + "/"},
    };
    // All links are clicked first and the recorded navigations read once; the list keeps click
    // order, so entry i belongs to link i and every load goes to the same browser box.
    for (const auto& [button, address] : links) {
        Click(button);
    }
    const auto navigations = forms::testing::Navigations();
    ASSERT_EQ(navigations.size(), std::size(links));
    for (size_t index = 0; index < navigations.size(); ++index) {
        EXPECT_EQ(navigations[index].box.control, static_cast<std::uint32_t>(超文本浏览框3));
        EXPECT_EQ(navigations[index].address, links[index].second) << links[index].first;
    }
}

// One shell open per click: verb open, a file name relative to the run directory given as working
// directory, no parameters and a normal window.
TEST_F(PageTest, InstructionsOpenWithTheShellInTheRunDirectory) {
    Click(按钮14);
    const auto opens = forms::testing::ShellOpens();
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(opens[0].file, "使用说明.txt");
    EXPECT_EQ(opens[0].verb, "open");
    EXPECT_EQ(opens[0].parameters, "");
    EXPECT_EQ(opens[0].directory, forms::RunDirectory());
    EXPECT_EQ(opens[0].showCommand, SW_SHOWNORMAL);
}

// The steps depend on each other in order, starting from the send-now box checked at start-up;
// unchecking either box checks the other, and the date box is shown exactly while the schedule is
// chosen.
TEST_F(PageTest, SendNowAndScheduledSendStayAnExclusivePair) {
    struct Step {
        std::uint32_t click;
        bool sendNow;
        bool scheduled;
    };
    const Step steps[] = {
        {选择框1, false, true},  // unchecking "now" chooses the schedule
        {选择框1, true, false},
        {选择框2, false, true},
        {选择框2, true, false},  // unchecking the schedule goes back to "now"
    };
    for (const Step& step : steps) {
        Click(step.click);
        EXPECT_EQ(IsChecked(选择框1), step.sendNow);
        EXPECT_EQ(IsChecked(选择框2), step.scheduled);
        EXPECT_EQ(IsShown(日期框1), step.scheduled);
    }
}

}  // namespace
}  // namespace vendaxo::app::test
