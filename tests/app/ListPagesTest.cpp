// The three list pages: toggling, refilling from the service's pages, the
// column rules, and deleting an upgrade task through the list's menu.
#include <windows.h>

#include <commctrl.h>

#include <iterator>

#include "base/KernelHandles.h"
#include "base/UserObjects.h"
#include "forms/Controls.h"
#include "forms/ListView.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "service/Pages.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WorkflowTestSupport.h"

namespace vendaxo::app::test {
namespace {

using Row = std::vector<std::string>;
using ListTest = MainWindowTest;

// The window's own visible bit, whichever page shows.
bool HasVisibleStyle(std::uint32_t list) {
    // Reads the style bits through the control's window handle, not the kVisible property that
    // IsShown reads, so a test can check the window and the property apart.
    return (GetWindowLongPtrA(forms::ControlHandle(Ctl(list)), GWL_STYLE) & WS_VISIBLE) != 0;
}

// Asks the list view itself for its extended styles, so the test sees whether full-row selection
// is still set after a refill.
bool SelectsFullRows(std::uint32_t list) {
    const HWND window = forms::ControlHandle(Ctl(list));
    return (SendMessageA(window, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_FULLROWSELECT) != 0;
}

// The control's kLeft property as a 32-bit integer; each list test expects 6 once its list is
// shown.
int LeftOf(std::uint32_t list) {
    return forms::GetPropertyAs<std::int32_t>(Ctl(list), forms::kLeft);
}

// The start date is fixed. The tests pick an end date far ahead or long past, and expect the
// coupon among the valid or the expired coupons. The review count 2 and the manual count 3 come
// back as the last two cells of the coupon's row.
service::Coupon MakeCoupon(int faceValue, const char* end, int threshold) {
    service::Coupon coupon;
    coupon.name = "x";
    coupon.faceValue = faceValue;
    service::ParseCivilTime("2015-01-01", coupon.start);
    service::ParseCivilTime(end, coupon.end);
    coupon.threshold = threshold;
    coupon.givenForReviews = 2;
    coupon.givenByHand = 3;
    return coupon;
}

// Gives an empty string when the clipboard cannot be opened or the locked data has no bytes, so a
// failed read makes the later find fail.
std::string ClipboardText() {
    const base::ClipboardSession clipboard;
    if (!clipboard.open()) {
        return {};
    }
    const base::GlobalLockScope data(GetClipboardData(CF_TEXT));
    const auto* text = static_cast<const char*>(data.bytes());
    return text ? std::string(text) : std::string();
}

// Adds one coupon ending far ahead and one long past, then clicks to show the list. The valid page
// must be requested before the expired page, and the numbering must run through the separator row
// too.
TEST_F(ListTest, CouponsAreListedValidThenExpiredAroundASeparatorRow) {
    Service().AddCoupon(MakeCoupon(10, "2099-12-31", 99));
    Service().AddCoupon(MakeCoupon(5, "2000-01-31", 0));
    // Hiding first makes the click below the one that shows the list, whatever state an earlier
    // test left it in. Clearing the requests leaves only that click's requests to count.
    HideList(超级列表框3, 按钮28);
    Server().server().ClearRequests();
    Click(按钮28);
    EXPECT_TRUE(IsShown(超级列表框3));
    EXPECT_EQ(LeftOf(超级列表框3), 6);
    const auto requests = Server().server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].Target(), "/tb/coupon/List.aspx?state=valid");
    EXPECT_EQ(requests[1].Target(), "/tb/coupon/List.aspx?state=expired");

    const auto rows = Rows(超级列表框3);
    ASSERT_GE(rows.size(), 3u);
    // A row of seven empty strings would be a separator without its number, and every row is
    // numbered.
    const auto separator = std::find(rows.begin(), rows.end(), Row{"", "", "", "", "", "", ""});
    ASSERT_EQ(separator, rows.end()) << "the separator is numbered";
    // Every valid coupon of the service comes before the separator, every expired one after.
    size_t separatorRow = 0;
    // Numbers run from 1 with no gap. The separator is the row whose second cell is empty, and
    // only its number cell may hold text.
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_EQ(rows[row][0], forms::IntegerToText(static_cast<int>(row) + 1));
        if (rows[row][1].empty()) {
            separatorRow = row;
            EXPECT_EQ(rows[row], (Row{rows[row][0], "", "", "", "", "", ""}));
        }
    }
    // Row 0 as separator would mean no valid coupon came first. The coupon ending in 2099, with
    // threshold 99, must sit just above the separator. The expired one, with threshold 0, must be
    // last, and that threshold shows as a word of its own rather than a number.
    ASSERT_GT(separatorRow, 0u);
    EXPECT_EQ(rows[separatorRow - 1], (Row{rows[separatorRow - 1][0], "未过期的优惠券", "10",
                                           "2099-12-31", "满99元可用", "2", "3"}));
    EXPECT_EQ(rows.back(),
              (Row{rows.back()[0], "已过期的优惠券", "5", "2000-01-31", "不限", "2", "3"}));

    // The second click hides the list and still rebuilds it.
    Server().server().ClearRequests();
    // A click that hides the list still makes both requests and rebuilds the same number of rows.
    Click(按钮28);
    EXPECT_FALSE(IsShown(超级列表框3));
    EXPECT_EQ(Server().server().Requests().size(), 2u);
    EXPECT_EQ(Rows(超级列表框3).size(), rows.size());
}

// Enqueued replies answer the next requests in order. The valid page gets an empty table and the
// expired page an empty body, which leaves only the numbered separator.
TEST_F(ListTest, CouponPagesThatMatchNothingLeaveOnlyTheSeparator) {
    HideList(超级列表框3, 按钮28);
    Server().server().Enqueue(Utf8Reply("<table></table>"));
    Server().server().Enqueue(Utf8Reply(""));
    Click(按钮28);
    EXPECT_EQ(Rows(超级列表框3), (std::vector<Row>{{"1", "", "", "", "", "", ""}}));

    // Only the number inside each of the last two cells reaches the list: "a 7 b" shows as 7 and
    // "c 8 d" as 8.
    const std::string twoRows =
        u8"<tr><td>3</td><td>2015-02-05</td><td>不限</td><td>好评送 1 张</td><td>手动送 4 "
        u8"张</td></tr>\n"
        u8"<tr><td>5</td><td>2015-03-05</td><td>满9元</td><td>a 7 b</td><td>c 8 d</td></tr>\n";
    Server().server().Enqueue(Utf8Reply(twoRows));
    Server().server().Enqueue(Utf8Reply(twoRows));
    Click(按钮28);
    const auto rows = Rows(超级列表框3);
    // Two valid rows, the separator, and the same two rows again as expired give 5 rows, numbered
    // 1 to 5.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (Row{"1", "未过期的优惠券", "3", "2015-02-05", "不限", "1", "4"}));
    EXPECT_EQ(rows[1], (Row{"2", "未过期的优惠券", "5", "2015-03-05", "满9元", "7", "8"}));
    EXPECT_EQ(rows[2], (Row{"3", "", "", "", "", "", ""}));
    EXPECT_EQ(rows[4], (Row{"5", "已过期的优惠券", "5", "2015-03-05", "满9元", "7", "8"}));
}

// The SMS count and its note share one cell, joined by three spaces: 7 and the note give "7",
// three spaces, then the note. The time shows as it was parsed.
TEST_F(ListTest, SendRecordsJoinTheSmsCountAndNoteWithThreeSpaces) {
    service::SendRecord record;
    record.activityName = u8"双十一";
    record.state = u8"赠送成功";
    record.targetMembers = 120;
    record.smsCount = 7;
    record.smsNote = u8"未发送短信";
    service::ParseCivilTime("2015-01-05 08:09:10", record.time);
    Service().AddSendRecord(record);
    HideList(超级列表框2, 按钮26);
    Click(按钮26);
    EXPECT_TRUE(IsShown(超级列表框2));
    EXPECT_EQ(LeftOf(超级列表框2), 6);
    const auto rows = Rows(超级列表框2);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), (Row{forms::IntegerToText(static_cast<int>(rows.size())), "双十一",
                                "赠送成功", "120", "7   未发送短信", "2015-01-05 08:09:10"}));
    // The second click hides the list. Both the property and the window's own style bit must say
    // so.
    Click(按钮26);
    EXPECT_FALSE(IsShown(超级列表框2));
    EXPECT_FALSE(HasVisibleStyle(超级列表框2));
}

// One page of 5,000 send records must fill the list within 20 seconds. Full-row selection must be
// set again once the rows are in.
TEST_F(ListTest, APageOfFiveThousandRowsFillsTheList) {
    std::vector<service::SendRecord> records(5000);
    for (size_t index = 0; index < records.size(); ++index) {
        records[index].activityName = "a" + std::to_string(index);
        records[index].state = "s";
    }
    HideList(超级列表框2, 按钮26);
    Server().server().Enqueue(Utf8Reply(service::SendRecordsPage(records)));
    // GetTickCount wraps after about 49.7 days, but the unsigned DWORD subtraction still gives the
    // elapsed time across a wrap.
    const DWORD start = GetTickCount();
    Click(按钮26);
    EXPECT_LT(GetTickCount() - start, 20000u);
    const auto rows = Rows(超级列表框2);
    ASSERT_EQ(rows.size(), 5000u);
    // The last row is numbered 5000 and named a4999, so the page's order is kept.
    EXPECT_EQ(rows[4999][0], "5000");
    EXPECT_EQ(rows[4999][1], "a4999");
    EXPECT_TRUE(HasVisibleStyle(超级列表框2));
    EXPECT_TRUE(SelectsFullRows(超级列表框2)) << "given back after the rows are in";

    // The next click hides the list and fills it again: full rows stay selected.
    Server().server().Enqueue(Utf8Reply(service::SendRecordsPage(records)));
    Click(按钮26);
    EXPECT_FALSE(HasVisibleStyle(超级列表框2));
    EXPECT_EQ(Rows(超级列表框2).size(), 5000u);
    EXPECT_TRUE(SelectsFullRows(超级列表框2));
}

// One task row as the service writes it. The second and third arguments of removeTask become the
// list's last two cells: 31 and 12 show as "31" and "12".
std::string UpgradeRow(const char* state, int id1, int id2) {
    return std::string(u8"<tr align=\"center\"><td>老客户</td><td>0-100</td><td>50</td><td>") +
           state + u8"</td><td style=\"width:80px;\">完成</td><td>2015-01-05 08:00:00</td>" +
           "<td><a href=\"javascript:removeTask(1," + std::to_string(id1) + "," +
           std::to_string(id2) + u8")\">删除</a></td></tr>\n";
}

// A successful state is shown shorter than the page writes it. A failed state passes through
// unchanged, and an empty state stays empty. The page itself also goes to the clipboard.
TEST_F(ListTest, UpgradeTasksShowSuccessAndGoToTheClipboard) {
    const std::string page =
        UpgradeRow(u8"修正成功", 31, 12) + UpgradeRow(u8"失败", 32, 7) + UpgradeRow("", 33, 7);
    HideList(超级列表框1, 按钮23);
    Server().server().Enqueue(Utf8Reply(page));
    Click(按钮23);
    EXPECT_TRUE(IsShown(超级列表框1));
    EXPECT_EQ(LeftOf(超级列表框1), 6);
    const auto rows = Rows(超级列表框1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (Row{"1", "老客户", "0-100", "50", "成功", "完成", "2015-01-05 08:00:00",
                            "31", "12"}));
    EXPECT_EQ(rows[1][4], "失败");
    EXPECT_EQ(rows[2][4], "");
    // The page goes to the clipboard as the program read it (GBK).
    EXPECT_NE(ClipboardText().find("修正成功"), std::string::npos);
}

// Each cell text is put through all three lists and both tag boxes, and each must show it with the
// same character references resolved.
TEST_F(ListTest, EveryListShowsItsCellsAsTextWithTheirCharacterReferencesRead) {
    // A cell as the page writes it, and as each list and tag box shows it.
    struct Cell {
        std::string page;
        std::string shown;
    };
    // Named references and decimal or hex numeric ones are read, and &nbsp; becomes a space. A
    // reference without its semicolon, an unknown name or a malformed number stays as written. The
    // code points here that are unprintable, zero, a surrogate or overflowing each become "?".
    // References are resolved once only, so "&amp;lt;" shows as "&lt;".
    const Cell cells[] = {
        {"&lt;td&gt;&amp;&quot;'", "<td>&\"'"},
        {"&apos;x&apos;", "'x'"},
        {"&#38;&#x26;&#X26;", "&&&"},
        {u8"&#20013;&#x6587; 中&amp;文", "中文 中&文"},
        {"a&nbsp;b", "a b"},
        {"&amp;lt; &amp;#38;", "&lt; &#38;"},
        {"AT&T &copy; &amp &#; &#x; &#12a;", "AT&T &copy; &amp &#; &#x; &#12a;"},
        {"&#3585; &#x1F600; &#0; &#xD800; &#99999999999;", "? ? ? ? ?"},
        {"plain", "plain"},
    };
    std::string coupons;
    std::string records;
    std::string tasks;
    std::string tags;
    // Coupon rows carry the cell in three of five cells, with counts 1 and 2. Record rows wrap it
    // in spans and a tips span after "4". Task rows carry it in six cells, and tags carry it as
    // option text.
    for (const Cell& cell : cells) {
        const std::string& c = cell.page;
        coupons +=
            "<tr><td>" + c + "</td><td>" + c + "</td><td>" + c + "</td><td>1</td><td>2</td></tr>\n";
        records += "<tr><td style=\"width:40px;\">" + c + "</td><td><span style=\"color:green;\">" +
                   c + "</span></td><td>3</td><td>4<br/><span class=\"tips\">" + c +
                   "</span></td><td style=\"font-size:13px;\">" + c +
                   "</td><td style=\"\">-</td></tr>\n";
        tasks += "<tr align=\"center\"><td>" + c + "</td><td>" + c + "</td><td>" + c + "</td><td>" +
                 c + "</td><td style=\"width:80px;\">" + c + "</td><td>" + c +
                 "</td><td><a href=\"javascript:removeTask(1,5,6)\">-</a></td></tr>\n";
        tags += "<option value=\"9,1\">" + c + "</option>\n";
    }
    // Hidden first: hiding a list reads its page too.
    HideList(超级列表框3, 按钮28);
    HideList(超级列表框2, 按钮26);
    HideList(超级列表框1, 按钮23);
    // Replies answer requests in click order: two coupon pages for the valid and expired requests,
    // one records page, one tasks page, then two tag pages for the last two clicks.
    Server().server().Enqueue(Utf8Reply(coupons));
    Server().server().Enqueue(Utf8Reply(coupons));
    Server().server().Enqueue(Utf8Reply(records));
    Server().server().Enqueue(Utf8Reply(tasks));
    Server().server().Enqueue(Utf8Reply(tags));
    Server().server().Enqueue(Utf8Reply(tags));
    Click(按钮28);
    Click(按钮26);
    Click(按钮23);
    Click(按钮3);
    Click(按钮21);
    // The tag boxes may fill after the click returns, so the message loop runs until 组合框3 holds
    // one item per cell.
    ASSERT_TRUE(WaitFor([&] { return ComboItems(组合框3).size() == std::size(cells); }));

    const auto couponRows = Rows(超级列表框3);
    const auto recordRows = Rows(超级列表框2);
    const auto taskRows = Rows(超级列表框1);
    // Both coupon pages carry the same 9 rows, and the separator adds one: 2 × 9 + 1 = 19.
    ASSERT_EQ(couponRows.size(), 2 * std::size(cells) + 1);
    ASSERT_EQ(recordRows.size(), std::size(cells));
    ASSERT_EQ(taskRows.size(), std::size(cells));
    for (size_t index = 0; index < std::size(cells); ++index) {
        const std::string& shown = cells[index].shown;
        const std::string number = forms::IntegerToText(static_cast<int>(index) + 1);
        EXPECT_EQ(couponRows[index], (Row{number, "未过期的优惠券", shown, shown, shown, "1", "2"}))
            << cells[index].page;
        // The tips text follows "4" after three spaces in one cell. The coloured span and the
        // styled cells show only their text.
        EXPECT_EQ(recordRows[index], (Row{number, shown, shown, "3", "4   " + shown, shown}))
            << cells[index].page;
        EXPECT_EQ(taskRows[index],
                  (Row{number, shown, shown, shown, shown, shown, shown, "5", "6"}))
            << cells[index].page;
        EXPECT_EQ(ComboItems(组合框1)[index], shown) << cells[index].page;
        EXPECT_EQ(ComboItems(组合框3)[index], shown) << cells[index].page;
    }
}

// Each test starts with tag 12 and one task added straight to the service, the list shown and read
// into rows_, and the request log cleared. A test then sees only its own delete's requests.
class UpgradeDeleteTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Service().SetTags({{12, u8"老客户", 3}});
        // The service answers "1" when it adds the task. The newest task's id is kept to match
        // against the list's row and the delete's body.
        service::ServiceRequest add{"POST", "/tb/member/UpgradeAdd.aspx", "",
                                    "tagid=12&min=1&max=2&amount=3"};
        ASSERT_EQ(Service().Handle(add).body, "1");
        taskId_ = Service().upgradeTasks().back().id;
        // Show the list with the service's tasks.
        if (IsShown(超级列表框1)) {
            Click(按钮23);
        }
        Click(按钮23);
        ASSERT_TRUE(IsShown(超级列表框1));
        rows_ = Rows(超级列表框1);
        ASSERT_FALSE(rows_.empty());
        Server().server().ClearRequests();
    }
    // The row of the newest task.
    int NewestRow() const { return static_cast<int>(rows_.size()) - 1; }
    void Select(int row) {
        forms::list_view::SelectRow(forms::ControlHandle(Ctl(超级列表框1)), row);
    }

    // The added task's id, which the last row's column 7 must show.
    unsigned taskId_ = 0;
    std::vector<Row> rows_;
};

// Column 7 holds the task id and column 8 the tag id 12. Both go into the delete's body as c1 and
// c2, in one POST.
TEST_F(UpgradeDeleteTest, ASuccessfulDeleteIsShownAndTheRowRemoved) {
    EXPECT_EQ(rows_.back()[7], std::to_string(taskId_));
    EXPECT_EQ(rows_.back()[8], "12");
    Select(NewestRow());
    forms::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(
        DeleteThroughTheListMenu([] { return !forms::testing::AnsweredMessages().empty(); }));
    const auto shown = forms::testing::AnsweredMessages();
    EXPECT_EQ(shown[0].text, "删除成功！");
    EXPECT_EQ(shown[0].caption, forms::kDefaultMessageCaption);
    // Only the low four bits of the style hold the button set, so icon and other flags don't
    // affect the check.
    EXPECT_EQ(shown[0].style & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Rows(超级列表框1).size(), rows_.size() - 1);
    const auto requests = Server().server().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /tb/member/UpgradeDelete.aspx HTTP/1.1");
    EXPECT_EQ(requests[0].body, "c1=" + std::to_string(taskId_) + "&c2=12");
    // The service no longer has this task as its newest; an empty task list also passes.
    EXPECT_TRUE(Service().upgradeTasks().empty() || Service().upgradeTasks().back().id != taskId_);
}

// A reply of " 0 ", spaces included, counts as failure, and the row stays.
TEST_F(UpgradeDeleteTest, AFailedDeleteKeepsTheRow) {
    Select(NewestRow());
    Server().server().Enqueue(Utf8Reply(" 0 "));
    forms::testing::AnswerNextMessageBox(IDOK);
    ASSERT_TRUE(
        DeleteThroughTheListMenu([] { return !forms::testing::AnsweredMessages().empty(); }));
    EXPECT_EQ(forms::testing::AnsweredMessages()[0].text, "删除失败！");
    EXPECT_EQ(Rows(超级列表框1).size(), rows_.size());
}

// First the row's tag cell is emptied, then the selection is cleared with -1. Each delete attempt
// adds one log line and makes no request and shows no message box. Both 编辑框1 and 编辑框3 end with the
// same message.
TEST_F(UpgradeDeleteTest, MissingIdsAreReportedInTheLogsWithoutARequest) {
    const size_t lines = LogLineCount();
    forms::ListSetCell(Ctl(超级列表框1), NewestRow(), 8, "");
    Select(NewestRow());
    ASSERT_TRUE(DeleteThroughTheListMenu([&] { return LogLineCount() == lines + 1; }));
    Select(-1);
    ASSERT_TRUE(DeleteThroughTheListMenu([&] { return LogLineCount() == lines + 2; }));
    EXPECT_EQ(LastLogMessage(编辑框1), "参数获取错误");
    EXPECT_EQ(LastLogMessage(编辑框3), "参数获取错误");
    EXPECT_TRUE(forms::testing::AnsweredMessages().empty());
    EXPECT_TRUE(Server().server().Requests().empty());
}

}  // namespace
}  // namespace vendaxo::app::test
