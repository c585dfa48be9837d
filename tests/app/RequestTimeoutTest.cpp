// The workflows against a service that accepts and then goes quiet, with the
// request timeout set to one second: each ends with its fallback soon after
// the timeout, and the window keeps answering while a bulk send waits.
#include <windows.h>

#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowProbe.h"
#include "tests/app/WorkflowTestSupport.h"

namespace vendaxo::app::test {
namespace {

constexpr DWORD kTimeoutMs = 1000;
// Room for Wine and a busy machine on top of the timeouts.
constexpr DWORD kMarginMs = 4000;

// The settings are read when the window is built, after this has run.
class ShortRequestTimeout : public ::testing::Environment {
public:
    void SetUp() override {
        SetEnvironmentVariableA("VENDAXO_REQUEST_TIMEOUT", "1");
        SetEnvironmentVariableA("VENDAXO_REPLY_LIMIT", "1");
    }
};
const auto* const kShortRequestTimeout =
    ::testing::AddGlobalTestEnvironment(new ShortRequestTimeout);

using Row = std::vector<std::string>;
using RequestTimeoutTest = MainWindowTest;

TEST_F(RequestTimeoutTest, RefreshesAgainstAQuietServiceEndSoonWithTheirFallback) {
    Service().SetTags({{12, u8"老客户", 3}});
    for (const bool afterHead : {false, true}) {
        SCOPED_TRACE(afterHead ? "stops after its head" : "never answers");
        Click(按钮3);
        ASSERT_EQ(ComboItems(组合框1).size(), 1u);

        Server().server().Enqueue(Silence(INFINITE, afterHead));
        DWORD start = GetTickCount();
        Click(按钮3);
        EXPECT_LT(GetTickCount() - start, kTimeoutMs + kMarginMs);
        EXPECT_TRUE(ComboItems(组合框1).empty());
        EXPECT_EQ(LastLogMessage(), "会员标签更新完毕...");

        HideList(超级列表框3, 按钮28);
        Server().server().Enqueue(Silence(INFINITE, afterHead));
        Server().server().Enqueue(Silence(INFINITE, afterHead));
        start = GetTickCount();
        Click(按钮28);
        EXPECT_LT(GetTickCount() - start, 2 * kTimeoutMs + kMarginMs);
        EXPECT_EQ(Rows(超级列表框3), (std::vector<Row>{{"1", "", "", "", "", "", ""}}));
    }
}

TEST_F(RequestTimeoutTest, TheWindowAnswersThroughoutABulkSendWhoseReplyIsHeld) {
    Service().SetTags({{12, u8"老客户", 3}});
    Click(按钮3);
    SetText(编辑框_名称, "a");
    Server().server().Enqueue(Silence());
    const size_t lines = LogLineCount();
    Click(按钮4);

    // Another thread asks the window for an answer while the loop runs.
    WindowProbe probe(1000);
    const DWORD start = GetTickCount();
    EXPECT_TRUE(WaitFor([&] { return SendWorkerEnded() && LogLineCount() == lines + 1; },
                        kTimeoutMs + kMarginMs));
    const DWORD took = GetTickCount() - start;
    probe.Stop();
    EXPECT_EQ(probe.unanswered(), 0);
    EXPECT_GT(probe.answered(), 0);
    EXPECT_LT(took, kTimeoutMs + kMarginMs);
    EXPECT_EQ(LastLogMessage(), "提交失败，请重新检查后再提交！");
}

}  // namespace
}  // namespace vendaxo::app::test
