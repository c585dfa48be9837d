// Member tags, coupon creation, member upgrade, tag splitting and the logs,
// each started by its button against the local service.
#include <windows.h>

#include <string>

#include "app/Logs.h"
#include "forms/Controls.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ReplyTexts.h"
#include "tests/app/WorkflowTestSupport.h"

namespace vendaxo::app::test {
namespace {

using service::HttpScriptedResponse;
using TagTest = MainWindowTest;
using CouponTest = MainWindowTest;
using UpgradeTest = MainWindowTest;
using LogTest = MainWindowTest;

// Clicks with BM_CLICK and pumps the window loop until the log holds at least newLines more lines
// than it had before the click, within the 15000 limit. Counting from the line count taken before
// the click keeps lines from earlier steps from ending the wait.
void ClickAndWaitForLog(std::uint32_t button, size_t newLines) {
    const size_t before = MainWindowTest::LogLineCount();
    SendMessageA(forms::ControlHandle(Ctl(button)), BM_CLICK, 0, 0);
    EXPECT_TRUE(forms::testing::RunLoopUntil(
        [&] { return MainWindowTest::LogLineCount() >= before + newLines; }, 15000));
}

// Each line is a time stamp, then ===>>> and then the message. A message with its own line breaks
// keeps them and gets only one stamp. Hours, minutes and seconds carry no leading zero, so
// 14:05:09 is written 14:5:9.
TEST_F(LogTest, LinesCarryTheTimeStampAndGoToBothLogs) {
    forms::testing::SetClock(forms::TextToDateTime("2014-12-05 14:05:09"));
    Click(按钮7_拆分标签);  // the tag split logs an empty message
    AppendLog("第一行\r\n第二行");
    const std::string expected =
        "Fri, 5-Dec-2014 14:5:9 GMT===>>>\r\n"
        "Fri, 5-Dec-2014 14:5:9 GMT===>>>第一行\r\n第二行\r\n";
    for (std::uint32_t log : {编辑框1, 编辑框3}) {
        const std::string text = Text(log);
        // The size check keeps substr from throwing when a log is shorter than the expected tail.
        ASSERT_GE(text.size(), expected.size());
        EXPECT_EQ(text.substr(text.size() - expected.size()), expected) << log;
    }
}

TEST_F(LogTest, ManyLinesStayInCallOrderWithTheNewestInView) {
    const size_t before = LogLineCount();
    for (int line = 0; line < 1000; ++line) {
        AppendLog(forms::IntegerToText(line));
    }
    // Lines written before this test stay in front, so the new lines start at index before.
    const std::vector<std::string> messages = LogMessages(编辑框3);
    ASSERT_EQ(messages.size(), before + 1000);
    for (int line = 0; line < 1000; ++line) {
        ASSERT_EQ(messages[before + line], forms::IntegerToText(line));
    }
    // The caret sits after the newest line, which the box scrolled into view.
    const HWND log = forms::ControlHandle(Ctl(编辑框3));
    DWORD caret = 0;
    // With lParam 0 only the start of the selection is read; at the end of the text it equals the
    // character count.
    SendMessageA(log, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    // Positions count characters. GetWindowTextLength may answer more than the text
    // holds (it does once the skin's ANSI procedure sits in front of the box), so the
    // text is read out to count them.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(log)) + 1, L'\0');
    text.resize(
        static_cast<size_t>(GetWindowTextW(log, text.data(), static_cast<int>(text.size()))));
    EXPECT_EQ(caret, static_cast<DWORD>(text.size()));
    const LRESULT lines = SendMessageA(log, EM_GETLINECOUNT, 0, 0);
    // The first visible line has to lie among the last 30 lines, so the box has scrolled to its
    // end.
    EXPECT_GT(SendMessageA(log, EM_GETFIRSTVISIBLELINE, 0, 0), lines - 30);
}

// 按钮3 fills 组合框1 and 按钮21 fills 组合框3 from the same tag page. Each click writes a start line and an
// end line, which is why each wait is for two lines. After two clicks each combo must hold the two
// tags once, keep each id as item data and select the first item.
TEST_F(TagTest, BothTagListsFillFromTheTagPageInItsOrder) {
    Service().SetTags({{12, u8"老客户", 3}, {7, u8"新客户", 4}});
    for (std::uint32_t button : {按钮3, 按钮21}) {
        const std::uint32_t combo = button == 按钮3 ? 组合框1 : 组合框3;
        for (int click = 0; click < 2; ++click) {  // a second click leaves one copy
            ClickAndWaitForLog(button, 2);
        }
        // 12 comes before 7, so the items keep the page's order instead of being sorted by id.
        EXPECT_EQ(ComboItems(combo), (std::vector<std::string>{"老客户", "新客户"}));
        EXPECT_EQ(forms::ComboItemData(Ctl(combo), 0), 12u);
        EXPECT_EQ(forms::ComboItemData(Ctl(combo), 1), 7u);
        EXPECT_EQ(forms::GetPropertyAs<std::int32_t>(Ctl(combo), forms::kComboSelection), 0);
    }
    for (std::uint32_t log : {编辑框1, 编辑框3}) {
        const std::vector<std::string> messages = LogMessages(log);
        ASSERT_GE(messages.size(), 2u);
        EXPECT_EQ(messages[messages.size() - 2], "会员标签更新开始...");
        EXPECT_EQ(messages.back(), "会员标签更新完毕...");
    }
    const auto requests = Requests();
    // Two buttons clicked twice each make four requests.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].requestLine, "GET /tb/member/Tags.aspx HTTP/1.1");
}

// "x1,a" is dropped for its non-numeric id and "5" for lacking a comma. The upper-case OPTION and
// VALUE still match, and an option with no text still becomes an item.
TEST_F(TagTest, OnlyOptionsWithANumericIdAndACommaBecomeItems) {
    Server().server().Enqueue(
        Utf8Reply(u8"<option value=\"x1,a\">坏的</option><option value=\"5\">无逗号</option>"
                  u8"<OPTION VALUE=\"4294967301,b\">大号</OPTION><option value=\"9,c\"></option>"));
    ClickAndWaitForLog(按钮3, 2);
    // 4294967301 keeps its low 32 bits; an empty name is still an item.
    EXPECT_EQ(ComboItems(组合框1), (std::vector<std::string>{"大号", ""}));
    // 4294967301 is 2^32 + 5, so its low 32 bits give 5.
    EXPECT_EQ(forms::ComboItemData(Ctl(组合框1), 0), 5u);
    EXPECT_EQ(forms::ComboItemData(Ctl(组合框1), 1), 9u);

    // A page without options leaves the combo empty with selection -1; the items of the earlier
    // click are not kept.
    Server().server().Enqueue(Utf8Reply("<p>no tags</p>"));
    ClickAndWaitForLog(按钮3, 2);
    EXPECT_TRUE(ComboItems(组合框1).empty());
    EXPECT_EQ(forms::GetPropertyAs<std::int32_t>(Ctl(组合框1), forms::kComboSelection), -1);
}

// Fills the coupon form: "店庆券" worth 10, valid from 2015-01-05 08:00 to
// 2015-02-05 17:30, for orders of at least 99.
void FillExampleCoupon() {
    MainWindowTest::SetText(编辑框_优惠卷名称, "店庆券");
    // BM_CLICK makes each radio button act as if clicked, so the form sees the same choice a user
    // would make.
    SendMessageA(forms::ControlHandle(Ctl(单选框3)), BM_CLICK, 0, 0);
    forms::SetProperty(Ctl(日期框2), forms::kDateTime,
                       forms::TextToDateTime("2015-01-05 08:00:00"));
    forms::SetProperty(Ctl(日期框3), forms::kDateTime,
                       forms::TextToDateTime("2015-02-05 17:30:00"));
    SendMessageA(forms::ControlHandle(Ctl(单选框8)), BM_CLICK, 0, 0);
    MainWindowTest::SetText(编辑框5, "99");
}

TEST_F(CouponTest, TheFormIsPostedByteForByteAndTheServiceKeepsTheCoupon) {
    FillExampleCoupon();
    const size_t couponsBefore = Service().coupons().size();
    ClickAndWaitForLog(按钮25, 1);
    const auto requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /tb/coupon/CouponAdd.aspx HTTP/1.1");
    // The fields go in form order. The name is percent-encoded, 单选框3 gives coupontype=10, and
    // stime keeps its time with the space as + and colons as %3A. etime carries the date alone,
    // 单选框8 gives iswhole=1 and num comes from 编辑框5.
    EXPECT_EQ(requests[0].body,
              "cname=%E5%BA%97%E5%BA%86%E5%88%B8&coupontype=10&stime=2015-01-05+08%3A00%3A00"
              "&etime=2015-02-05&iswhole=1&num=99");
    EXPECT_EQ(LastLogMessage(编辑框1), "创建优惠券成功！");
    EXPECT_EQ(LastLogMessage(编辑框3), "创建优惠券成功！");
    ASSERT_EQ(Service().coupons().size(), couponsBefore + 1);
    // The service also keeps the coupon, with 99 as its threshold.
    EXPECT_EQ(Service().coupons().back().threshold, 99);
}

// In cname a space becomes %20 and / becomes %2F, while stime's space went out as +. With 单选框7 the
// body ends at iswhole=0 and has no num field. An empty name or amount still sends its key
// followed by nothing.
TEST_F(CouponTest, NameEncodingAndThresholdChoicesShapeTheBody) {
    FillExampleCoupon();
    struct Case {
        const char* name;
        std::uint32_t threshold;
        const char* amount;
        const char* bodyStart;
        const char* bodyEnd;
    };
    const Case cases[] = {
        {"a b/c", 单选框7, "99", "cname=a%20b%2Fc&", "&etime=2015-02-05&iswhole=0"},
        {"Coupon2015", 单选框8, "", "cname=Coupon2015&", "&iswhole=1&num="},
        {"", 单选框8, "1.5", "cname=&", "&iswhole=1&num=1.5"},
    };
    for (const Case& c : cases) {
        SetText(编辑框_优惠卷名称, c.name);
        Click(c.threshold);
        SetText(编辑框5, c.amount);
        // Clearing first leaves only this click's request in the list.
        Server().server().ClearRequests();
        ClickAndWaitForLog(按钮25, 1);
        const auto requests = Server().server().Requests();
        ASSERT_EQ(requests.size(), 1u);
        const std::string& body = requests[0].body;
        // rfind with position 0 is the starts-with test.
        EXPECT_EQ(body.rfind(c.bodyStart, 0), 0u) << body;
        const std::string end = c.bodyEnd;
        ASSERT_GE(body.size(), end.size());
        EXPECT_EQ(body.substr(body.size() - end.size()), end) << body;
    }
}

// Text set straight into 编辑框5 reaches the body without any key filter. Each &, =, %, CR, LF and
// space in it is percent-encoded, while - and . pass as they are. So "coupontype=100" inside the
// amount adds no field, and the fields before num stay unchanged. For example, "5%" goes out as
// 5%25, and the %E6 in the fourth case as %25E6.
TEST_F(CouponTest, AnAmountPastedPastTheTypingFilterStaysInItsOwnField) {
    FillExampleCoupon();
    const std::string otherFields =
        "cname=%E5%BA%97%E5%BA%86%E5%88%B8&coupontype=10&stime=2015-01-05+08%3A00%3A00"
        "&etime=2015-02-05&iswhole=1&num=";
    struct Case {
        const char* amount;
        const char* sent;
    };
    const Case cases[] = {
        {"99", "99"},
        {"-12.50", "-12.50"},
        {"", ""},
        {"200&cname=%E6%B3%A8&coupontype=100", "200%26cname%3D%25E6%25B3%25A8%26coupontype%3D100"},
        {"1=2", "1%3D2"},
        {"5%", "5%25"},
        {"10\r\n20", "10%0D%0A20"},
        {"满 99", "%E6%BB%A1%2099"},
    };
    for (const Case& c : cases) {
        SetText(编辑框5, c.amount);
        Server().server().ClearRequests();
        ClickAndWaitForLog(按钮25, 1);
        const auto requests = Server().server().Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].body, otherFields + c.sent) << "amount \"" << c.amount << "\"";
    }
}

// The reply is trimmed and then compared as whole text. " 2" and "5\n" find their codes, but "01"
// does not count as 1 and "1a" does not either. These, an empty reply and the unknown "15" all
// fall back to the general failure message.
TEST_F(CouponTest, RepliesAreTrimmedAndLookedUpInTheCouponTable) {
    struct Case {
        const char* reply;
        const char* message;
    };
    const Case cases[] = {
        {"1\r\n  ", "创建优惠券成功！"},
        {" 2", "创建失败，优惠券面额必须选择！"},
        {"5\n", "创建失败，到期时间要大于生效时间！"},
        {"14", "创建失败，优惠券名称不能超过10个字符！"},
        {"01", "创建失败，请重新检查后再提交！"},
        {"1a", "创建失败，请重新检查后再提交！"},
        {"", "创建失败，请重新检查后再提交！"},
        {"15", "创建失败，请重新检查后再提交！"},
    };
    for (const Case& c : cases) {
        Server().server().Enqueue(Utf8Reply(c.reply));
        ClickAndWaitForLog(按钮25, 1);
        EXPECT_EQ(LastLogMessage(编辑框1), c.message) << "reply \"" << c.reply << "\"";
        EXPECT_EQ(LastLogMessage(编辑框3), c.message);
    }
    // Every code of the table reaches the log through the same path, word for word.
    for (const ReplyText& row : kReplyTexts) {
        if (row.form != ReplyForm::Coupon || !row.reply) {
            continue;
        }
        Server().server().Enqueue(Utf8Reply(std::string(" ") + row.reply + "\r\n"));
        ClickAndWaitForLog(按钮25, 1);
        EXPECT_EQ(LastLogMessage(编辑框1), row.message) << row.reply;
    }
}

TEST_F(UpgradeTest, TheFormIsPostedAndTheTaskAdded) {
    Service().SetTags({{12, u8"老客户", 3}});
    // Loading tags through 按钮21 fills 組合框3 and selects tag 12, which is sent as tagid.
    ClickAndWaitForLog(按钮21, 2);
    SetText(编辑框_交易额小, "10");
    SetText(编辑框_交易额大, "200.5");
    SetText(编辑框_调整金额, "50");
    const size_t tasksBefore = Service().upgradeTasks().size();
    // The tag request is cleared, so only the upgrade post is counted.
    Server().server().ClearRequests();
    ClickAndWaitForLog(按钮10_调整金额, 1);
    const auto requests = Server().server().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /tb/member/UpgradeAdd.aspx HTTP/1.1");
    // min, max and amount come as typed from the three edit boxes, in that order, so 200.5 is sent
    // unchanged.
    EXPECT_EQ(requests[0].body, "tagid=12&min=10&max=200.5&amount=50");
    EXPECT_EQ(LastLogMessage(编辑框3),
              "会员升级任务添加成功！请过几分钟去淘宝会员管理系统查看修改的会员");
    EXPECT_EQ(Service().upgradeTasks().size(), tasksBefore + 1);
}

TEST_F(UpgradeTest, RepliesAreReadToTheirFirstZeroByteConvertedAndTrimmed) {
    struct Case {
        std::string reply;
        const char* message;
    };
    const Case cases[] = {
        {"1\r\n", "会员升级任务添加成功！请过几分钟去淘宝会员管理系统查看修改的会员"},
        {std::string("1\0"
                     "4",
                     3),
         "会员升级任务添加成功！请过几分钟去淘宝会员管理系统查看修改的会员"},
        {" 2 ", "交易额必须填写！"},
        {"3", "交易额只能是数字！"},
        {"4", "调整金额必须填写，且只能是数字！"},
        {"5", "添加任务失败，请重新检查或联系客服人员！"},
        {"", "添加任务失败，请重新检查或联系客服人员！"},
        {u8"１", "添加任务失败，请重新检查或联系客服人员！"},  // a full-width digit is no code
    };
    for (const Case& c : cases) {
        Server().server().Enqueue(Utf8Reply(c.reply));
        ClickAndWaitForLog(按钮10_调整金额, 1);
        EXPECT_EQ(LastLogMessage(编辑框1), c.message);
        EXPECT_EQ(LastLogMessage(编辑框3), c.message);
    }
}

TEST_F(UpgradeTest, TagSplitOnlyWritesAnEmptyLine) {
    ClickAndWaitForLog(按钮7_拆分标签, 1);
    EXPECT_EQ(LastLogMessage(编辑框1), "");
    EXPECT_EQ(LastLogMessage(编辑框3), "");
    // The split writes one empty line to both logs and sends no request.
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace vendaxo::app::test
