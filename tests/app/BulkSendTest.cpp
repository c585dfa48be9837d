// The bulk send: its checks, its worker's request and log line, and the stop
// button, with the service holding its reply where the order matters.
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "base/KernelHandles.h"
#include "app/Globals.h"
#include "forms/Controls.h"
#include "forms/Properties.h"
#include "forms/Testing.h"
#include "forms/Text.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ReplyTexts.h"
#include "tests/app/WorkflowTestSupport.h"

namespace vendaxo::app::test {
namespace {

// Holds every bulk-send reply of the service until released.
class HeldSendReplies {
public:
    // Manual-reset and initially unsignalled: once Release sets it, every later wait returns at
    // once, so replies that come after the release are not held.
    HeldSendReplies() : release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
        // The hook counts before it blocks, so held() reaches 1 while that reply is still held.
        // The 30 s bound lets a test that never releases still end.
        MainWindowTest::Server().service().SetBeforeSendReply([this] {
            ++held_;
            WaitForSingleObject(release_.get(), 30000);
        });
    }
    // The release comes first so a reply still waiting is let go; the hook is then cleared so
    // later tests get their replies at once.
    ~HeldSendReplies() {
        Release();
        MainWindowTest::Server().service().SetBeforeSendReply(nullptr);
    }
    void Release() { SetEvent(release_.get()); }
    int held() const { return held_; }

private:
    base::UniqueKernelHandle release_;
    // Atomic because the hook raises it on the thread that serves the reply, while the test thread
    // polls it.
    std::atomic<int> held_{0};
};

class BulkSendTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // A worker left over from an earlier test would add requests or log lines to this one.
        ASSERT_TRUE(WaitFor(SendWorkerEnded));
        // The third field is the count the send record stores as targetMembers: the tag at index 1
        // has id 7 and count 4.
        Service().SetTags({{12, u8"老客户", 3}, {7, u8"新客户", 4}});
        Click(按钮3);
        ASSERT_TRUE(WaitFor([] { return ComboItems(组合框1).size() == 2; }));
        SetText(编辑框_名称, "店庆 活动/1");
        // Only the test's own requests remain, so the request counts below start from zero.
        Server().server().ClearRequests();
    }
    // Chooses the send mode and time as a user does: a box is clicked unless it is checked already.
    static void ChooseSendTime(bool scheduled, const char* time) {
        const std::uint32_t box = scheduled ? 选择框2 : 选择框1;
        if (!IsChecked(box)) {
            Click(box);
        }
        forms::SetProperty(Ctl(日期框1), forms::kDateTime, forms::TextToDateTime(time));
    }
    // Starts a send and waits until its worker has logged and ended.
    static void SendAndWait() {
        // The line count is taken before the click, so the wait ends only when the worker has
        // ended and exactly one line was added.
        const size_t before = LogLineCount();
        Click(按钮4);
        EXPECT_TRUE(WaitFor([&] { return SendWorkerEnded() && LogLineCount() == before + 1; }));
    }
};

TEST_F(BulkSendTest, TheWorkerPostsTheInputsAndLogsTheVerdict) {
    // Selection 1 is the second tag, so the request carries tagid=7 and the stored record gets
    // that tag's 4 members.
    forms::SetProperty(Ctl(组合框1), forms::kComboSelection, 1);
    ChooseSendTime(false, "2015-01-05 00:00:00");
    SendAndWait();
    const auto requests = Server().server().Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "POST /tb/send/Send.aspx HTTP/1.1");
    // The name is sent as percent-encoded UTF-8, with the space as %20 and the slash as %2F; the
    // colons of the time become %3A. mode=0 goes with the unscheduled box.
    EXPECT_EQ(requests[0].body,
              "tagid=7&coupon=&name=%E5%BA%97%E5%BA%86%20%E6%B4%BB%E5%8A%A8%2F1&mode=0"
              "&sendtime=2015-01-05%2000%3A00%3A00");
    // The same verdict line goes to both 编辑框1 and 编辑框3.
    EXPECT_EQ(LastLogMessage(编辑框1), "发送成功，！稍后可千牛查看发送情况！");
    EXPECT_EQ(LastLogMessage(编辑框3), "发送成功，！稍后可千牛查看发送情况！");
    EXPECT_EQ(Service().sendRecords().back().targetMembers, 4);
}

TEST_F(BulkSendTest, TheScheduledChoiceAndTimeTravelWithTheRequest) {
    ChooseSendTime(true, "2015-01-06 09:30:00");
    SendAndWait();
    const auto requests = Server().server().Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& body = requests[0].body;
    // The scheduled box turns into mode=1, and its time is sent as chosen.
    EXPECT_NE(body.find("&mode=1&sendtime=2015-01-06%2009%3A30%3A00"), std::string::npos) << body;
}

TEST_F(BulkSendTest, StartChecksTagsFirstAndThenTheName) {
    // The handle is kept so the test can prove that neither refused click starts a worker.
    const HANDLE workerBefore = sendWorkerThread.get();
    SetText(编辑框_名称, "");
    Click(按钮4);
    EXPECT_EQ(LastLogMessage(编辑框1), "请输入营销活动名称！");
    // With the tags gone and the name still empty, the tag message comes instead, so tags are
    // checked before the name.
    forms::ComboClear(Ctl(组合框1));
    Click(按钮4);
    EXPECT_EQ(LastLogMessage(编辑框1), "请先获取会员标签");
    EXPECT_EQ(LastLogMessage(编辑框3), "请先获取会员标签");
    EXPECT_EQ(sendWorkerThread.get(), workerBefore);
    // A predicate that never holds turns WaitFor into a 200 ms pause, which leaves a stray request
    // time to reach the server.
    WaitFor([] { return false; }, 200);
    EXPECT_TRUE(Server().server().Requests().empty());
}

TEST_F(BulkSendTest, RepliesAreComparedUntrimmed) {
    struct Case {
        const char* reply;
        const char* message;
    };
    // Only the exact text "1" succeeds: a trailing CRLF, a leading space, an empty body or an
    // unknown code all fall to the generic failure line.
    const Case cases[] = {
        {"1", "发送成功，！稍后可千牛查看发送情况！"},
        {"1\r\n", "提交失败，请重新检查后再提交！"},
        {" 13", "提交失败，请重新检查后再提交！"},
        {"13", "营销活动名称不能为空！"},
        {"29", "二次营销短信内容不能为空！"},
        {"99", "短信余额不足，不能使用短信通知，请先进行充值！！！"},
        {"30", "提交失败，请重新检查后再提交！"},
        {"", "提交失败，请重新检查后再提交！"},
    };
    for (const Case& c : cases) {
        Server().server().Enqueue(Utf8Reply(c.reply));
        SendAndWait();
        EXPECT_EQ(LastLogMessage(编辑框1), c.message) << "reply \"" << c.reply << "\"";
        EXPECT_EQ(LastLogMessage(编辑框3), c.message);
    }
    // Every code of the table reaches the log through the same path, word for word.
    for (const ReplyText& row : kReplyTexts) {
        if (row.form != ReplyForm::Send || !row.reply) {
            continue;
        }
        Server().server().Enqueue(Utf8Reply(row.reply));
        SendAndWait();
        EXPECT_EQ(LastLogMessage(编辑框1), row.message) << row.reply;
    }
}

TEST_F(BulkSendTest, StopBeforeTheReplySuppressesTheWorkersLine) {
    HeldSendReplies held;
    Click(按钮4);
    // One held reply means the request reached the service and the worker is waiting for its
    // answer.
    ASSERT_TRUE(WaitFor([&] { return held.held() == 1; }));
    // The window still answers while the worker waits for the service.
    const HWND window = forms::WindowHandle(主窗口);
    DWORD_PTR answer = 0;
    // With WM_NULL, a nonzero return means the window's thread handled the message within 1000 ms.
    EXPECT_NE(SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &answer), 0);
    Click(按钮12);
    EXPECT_EQ(LastLogMessage(编辑框1), "用户手动退出！");
    // After the release the worker ends and there is a 200 ms pause; an unchanged count then shows
    // the late reply wrote nothing.
    const size_t lines = LogLineCount();
    held.Release();
    EXPECT_TRUE(WaitFor(SendWorkerEnded));
    WaitFor([] { return false; }, 200);
    EXPECT_EQ(LogLineCount(), lines);
    EXPECT_EQ(LastLogMessage(编辑框3), "用户手动退出！");
}

TEST_F(BulkSendTest, AStopPressedAsTheReplyArrivesIsTheLastLine) {
    HeldSendReplies held;
    Click(按钮4);
    ASSERT_TRUE(WaitFor([&] { return held.held() == 1; }));
    const size_t sendLogLines = LogMessages(编辑框1).size();
    const size_t runLogLines = LogMessages(编辑框3).size();
    // The reply comes while this thread answers nothing: the worker passes its last
    // check and its line waits, sent to this thread. The stop is pressed then; the
    // line already under way goes before the stop's.
    held.Release();
    // With no handles, WAIT_OBJECT_0 means a message sent from another thread is waiting; it is
    // not handled yet, so the worker's line is under way when 按钮12 is clicked.
    ASSERT_EQ(MsgWaitForMultipleObjectsEx(0, nullptr, 10000, QS_SENDMESSAGE, MWMO_INPUTAVAILABLE),
              WAIT_OBJECT_0);
    Click(按钮12);
    EXPECT_TRUE(WaitFor(SendWorkerEnded));
    WaitFor([] { return false; }, 200);

    const std::pair<std::uint32_t, size_t> logs[] = {{编辑框1, sendLogLines},
                                                     {编辑框3, runLogLines}};
    for (const auto& [log, linesBefore] : logs) {
        const std::vector<std::string> messages = LogMessages(log);
        // Exactly two new lines in each log: the worker's verdict, then the stop's line.
        ASSERT_EQ(messages.size(), linesBefore + 2) << log;
        EXPECT_EQ(messages[linesBefore], "发送成功，！稍后可千牛查看发送情况！") << log;
        EXPECT_EQ(messages.back(), "用户手动退出！") << "no line after the stop, log " << log;
    }
}

TEST_F(BulkSendTest, AQuickRestartDoesNotUnstopTheOlderWorker) {
    HeldSendReplies held;
    Click(按钮4);
    ASSERT_TRUE(WaitFor([&] { return held.held() == 1; }));
    const HANDLE first = sendWorkerThread.get();
    Click(按钮12);
    Click(按钮4);  // its request waits behind the held one
    // The second click stores a new worker handle, and the old handle is closed.
    EXPECT_NE(sendWorkerThread.get(), first);
    DWORD flags = 0;
    // GetHandleInformation fails on a handle that is no longer open.
    EXPECT_FALSE(GetHandleInformation(first, &flags)) << "the replaced handle is closed";
    const size_t lines = LogLineCount();
    held.Release();
    // One more line is expected, from the new worker; the stopped worker's released reply adds
    // nothing.
    EXPECT_TRUE(WaitFor([&] { return SendWorkerEnded() && LogLineCount() == lines + 1; }));
    WaitFor([] { return false; }, 200);
    const std::vector<std::string> messages = LogMessages(编辑框1);
    ASSERT_EQ(messages.size(), lines + 1);
    EXPECT_EQ(messages[lines - 1], "用户手动退出！");
    EXPECT_EQ(messages[lines], "发送成功，！稍后可千牛查看发送情况！");
    // Both workers' requests reached the hook, the second one after the release.
    EXPECT_EQ(held.held(), 2);
}

TEST_F(BulkSendTest, StopAlsoStopsTheSendsQueuedBehindTheRunningOne) {
    HeldSendReplies held;
    for (int start = 0; start < 3; ++start) {
        // Three starts while the first reply is held.
        Click(按钮4);
    }
    ASSERT_TRUE(WaitFor([&] { return held.held() == 1; }));
    Click(按钮12);
    // Index of the stop's line, which the click has just appended.
    const size_t stopLine = LogLineCount() - 1;
    held.Release();
    EXPECT_TRUE(WaitFor(SendWorkerEnded));
    WaitFor([] { return false; }, 300);

    EXPECT_EQ(Server().server().Requests().size(), 1u) << "no send arrives after the stop";
    // Only the first send reached the service; the two queued behind it never posted.
    EXPECT_EQ(held.held(), 1);
    const std::vector<std::string> messages = LogMessages(编辑框1);
    ASSERT_GT(messages.size(), stopLine);
    EXPECT_EQ(messages[stopLine], "用户手动退出！");
    EXPECT_EQ(messages.size(), stopLine + 1) << "nothing is logged after the stop";
}

TEST_F(BulkSendTest, StopClosesThePendingSendAndTheNextSendWaitsForIt) {
    // The first send finds the service quiet; the worker's request waits inside
    // WinINet until the service lets go after 3 s.
    Server().server().Enqueue(Silence(3000));
    Click(按钮4);
    // The stop is clicked only once the first request has been recorded, so it lands while that
    // request waits.
    ASSERT_TRUE(WaitFor([] { return Server().server().Requests().size() == 1; }));
    Click(按钮12);
    const size_t lines = LogLineCount();
    Click(按钮4);
    EXPECT_TRUE(WaitFor([&] { return SendWorkerEnded() && LogLineCount() == lines + 1; }));
    WaitFor([] { return false; }, 200);

    const auto requests = Server().server().Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].requestLine, "POST /tb/send/Send.aspx HTTP/1.1");
    // The stopped send's connection was gone when the next one arrived.
    EXPECT_EQ(requests[1].otherOpenConnections, 0u);
    const std::vector<std::string> messages = LogMessages(编辑框1);
    // The stopped send logs nothing; the line before the new verdict is the stop's own.
    ASSERT_EQ(messages.size(), lines + 1);
    EXPECT_EQ(messages[lines - 1], "用户手动退出！");
    EXPECT_EQ(messages[lines], "发送成功，！稍后可千牛查看发送情况！");
}

}  // namespace
}  // namespace vendaxo::app::test
