// An unreachable service and hostile pages: every workflow ends with its
// fallback, nothing crashes and nothing hangs beyond the request.
#include <windows.h>

#include <random>

#include "app/Globals.h"
#include "forms/Controls.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WorkflowTestSupport.h"
#include "web/HttpRequest.h"

namespace vendaxo::app::test {
namespace {

using Row = std::vector<std::string>;
using FailureTest = MainWindowTest;

// Scripts the same response for each of the next `times` requests; the coupon list needs 2 because
// it reads two pages.
void Enqueue(service::HttpScriptedResponse response, int times = 1) {
    for (int time = 0; time < times; ++time) {
        MainWindowTest::Server().server().Enqueue(response);
    }
}

TEST_F(FailureTest, AnUnreachableServiceGivesEmptyListsAndTheFallbackMessages) {
    Service().SetTags({{12, u8"老客户", 3}});
    Click(按钮3);
    // A working refresh first fills the combo, so the empty combo below shows it was cleared by
    // the failed refresh.
    ASSERT_EQ(ComboItems(组合框1).size(), 1u);

    Enqueue(NoReply());
    Click(按钮3);
    EXPECT_TRUE(ComboItems(组合框1).empty());
    // The refresh still ends with its usual closing line, even though no tags came back.
    EXPECT_EQ(LastLogMessage(), "会员标签更新完毕...");

    Enqueue(NoReply());
    Click(按钮25);
    EXPECT_EQ(LastLogMessage(), "创建失败，请重新检查后再提交！");

    Enqueue(NoReply());
    Click(按钮10_调整金额);
    EXPECT_EQ(LastLogMessage(), "添加任务失败，请重新检查或联系客服人员！");

    HideList(超级列表框3, 按钮28);
    Enqueue(NoReply(), 2);
    Click(按钮28);
    // With both pages failed, one row numbered 1 with six empty cells is left.
    EXPECT_EQ(Rows(超级列表框3), (std::vector<Row>{{"1", "", "", "", "", "", ""}}));
    HideList(超级列表框2, 按钮26);
    Enqueue(NoReply());
    Click(按钮26);
    EXPECT_TRUE(Rows(超级列表框2).empty());
    HideList(超级列表框1, 按钮23);
    Enqueue(NoReply());
    Click(按钮23);
    EXPECT_TRUE(Rows(超级列表框1).empty());

    // The send needs tags: fill them, then lose the service.
    Click(按钮3);
    Enqueue(NoReply());
    const size_t lines = LogLineCount();
    Click(按钮4);
    // The send runs on a worker, so the test waits until it has ended and added its single line.
    EXPECT_TRUE(WaitFor([&] { return SendWorkerEnded() && LogLineCount() == lines + 1; }));
    EXPECT_EQ(LastLogMessage(), "提交失败，请重新检查后再提交！");
}

// The seed is fixed, so every run gets the same bytes; each byte is the low 8 bits of one mt19937
// draw.
std::string Garbage(size_t size) {
    std::mt19937 random(20150105);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random() & 0xFF);
    }
    return bytes;
}

TEST_F(FailureTest, HostilePagesNeitherCrashNorHangTheWorkflows) {
    struct Page {
        const char* what;
        std::string body;
    };
    const Page pages[] = {
        {"10 MB of garbage", Garbage(10u << 20)},
        {"invalid UTF-8", "<option value=\"1,a\">\xC3\x28\xFF\xFE</option><td>\xE2\x82</td>"},
        {"unterminated tags", "<option value=\"1,a\">abc<option value=\"2,<td>3</td><td>4<td"},
        {"a zero byte",
         std::string(u8"<option value=\"3,a\">甲</option>\0<option value=\"4,b\">乙</option>", 60)},
        {"repeated openings", std::string(200000, '<') + "<td><td><td>" + std::string(100000, '9')},
    };
    // Each page goes through the tag refresh, both coupon pages, the send records, the upgrade
    // tasks and an upgrade-task add. Only the last result and the total time are checked.
    for (const Page& page : pages) {
        SCOPED_TRACE(page.what);
        const DWORD start = GetTickCount();
        Enqueue(Utf8Reply(page.body));
        Click(按钮3);
        HideList(超级列表框3, 按钮28);
        Enqueue(Utf8Reply(page.body), 2);
        Click(按钮28);
        HideList(超级列表框2, 按钮26);
        Enqueue(Utf8Reply(page.body));
        Click(按钮26);
        HideList(超级列表框1, 按钮23);
        Enqueue(Utf8Reply(page.body));
        Click(按钮23);
        Enqueue(Utf8Reply(page.body));
        Click(按钮10_调整金额);
        EXPECT_EQ(LastLogMessage(), "添加任务失败，请重新检查或联系客服人员！");
        // Unsigned subtraction of GetTickCount values still gives the elapsed time when the
        // counter wraps.
        EXPECT_LT(GetTickCount() - start, 120000u);
    }
    // The text up to the zero byte is all the tag refresh saw.
    Enqueue(Utf8Reply(pages[3].body));
    Click(按钮3);
    // Only the option before the zero byte shows.
    EXPECT_EQ(ComboItems(组合框1), (std::vector<std::string>{"甲"}));
}

TEST_F(FailureTest, TextThatCouldHideRowsIsRefusedAndEveryRecordIsListed) {
    const std::string digits(100000, '9');
    const struct {
        std::string url;
        std::string form;
    } hostile[] = {
        {Server().BaseUrl() + "/tb/send/Send.aspx", "tagid=12&coupon=&name=a%00b&mode=0"},
        {Server().BaseUrl() + "/tb/send/Send.aspx", "tagid=12&coupon=&name=%B5%EA%C7%EC&mode=0"},
        {Server().BaseUrl() + "/tb/member/UpgradeAdd.aspx",
         "tagid=12&min=0&max=100&amount=" + digits},
    };
    const size_t records = Service().sendRecords().size();
    const size_t tasks = Service().upgradeTasks().size();
    for (const auto& request : hostile) {
        web::HttpRequestOptions post;
        // Posts straight to the service, without going through the window, so its checks are
        // tested on their own.
        post.method = 1;
        post.postText = request.form;
        // Each hostile form gets "0", and no send record or upgrade task is stored for it.
        EXPECT_EQ(web::HttpRequest(request.url, post), "0") << request.form.substr(0, 60);
    }
    EXPECT_EQ(Service().sendRecords().size(), records);
    EXPECT_EQ(Service().upgradeTasks().size(), tasks);

    // Records stored around a zero byte that came in another way all show.
    Service().AddSendRecord({u8"前", u8"赠送成功", 1, 0, "", {2015, 1, 5, 9, 0, 0}});
    Service().AddSendRecord(
        {std::string("a\0b", 3), u8"赠送成功", 2, 0, "", {2015, 1, 5, 9, 0, 0}});
    Service().AddSendRecord({u8"后", u8"赠送成功", 3, 0, "", {2015, 1, 5, 9, 0, 0}});
    HideList(超级列表框2, 按钮26);
    Click(按钮26);
    const std::vector<Row> rows = Rows(超级列表框2);
    // One row per stored record, with "后", added last, in the last row's column 1.
    ASSERT_EQ(rows.size(), Service().sendRecords().size());
    EXPECT_EQ(rows.back()[1], "后");
}

}  // namespace
}  // namespace vendaxo::app::test
