// The workflows the user starts on the window, against a hostile service, with
// a one-second request timeout: each ends by its requests' whole deadlines
// with its failure result, the window answers all along, and its controls are
// disabled while a request waits and enabled after.
#include <windows.h>

#include <functional>

#include "app/DisabledControls.h"
#include "app/ListPages.h"
#include "app/NavigationHandlers.h"
#include "forms/Controls.h"
#include "forms/ListView.h"
#include "forms/Testing.h"
#include "service/HttpBridge.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/WindowProbe.h"
#include "tests/app/WorkflowTestSupport.h"
#include "tests/support/GdiObjectCount.h"
#include "tests/support/HostileService.h"
#include "web/HttpRequest.h"

namespace vendaxo::app::test {
namespace {

using vendaxo::test::Hostility;

constexpr DWORD kTimeoutMs = 1000;
constexpr DWORD kDeadlineMs = web::kTimeoutsPerDeadline * kTimeoutMs;
// How soon the window must answer while it waits.
constexpr DWORD kAnswerWithinMs = 100;
// Room for Wine and a busy machine on top of the deadlines.
constexpr DWORD kMarginMs = 3000;

using Row = std::vector<std::string>;

// The service acts hostile while this lives, and counts the requests it received.
class HostileScope {
public:
    explicit HostileScope(Hostility hostility) {
        vendaxo::test::ActHostile(MainWindowTest::Server().server(), hostility);
        requestsBefore_ = MainWindowTest::Server().server().Requests().size();
    }
    ~HostileScope() {
        service::LocalCouponServer& local = MainWindowTest::Server();
        local.server().SetHandler([&local](const service::HttpRecordedRequest& request) {
            return service::ToHttpResponse(local.service().Handle(ToServiceRequest(request)));
        });
    }
    HostileScope(const HostileScope&) = delete;
    HostileScope& operator=(const HostileScope&) = delete;

    bool RequestArrived() const {
        return MainWindowTest::Server().server().Requests().size() > requestsBefore_;
    }

private:
    size_t requestsBefore_ = 0;
};

// A workflow the user starts with one control, its requests, and its result
// when every request failed.
struct Workflow {
    const char* name;
    std::uint32_t control;
    int requests;
    std::function<void()> prepare;
    std::function<void()> start;
    std::function<void()> expectFailureResult;
};

class HostileServiceTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Service().SetTags({{12, u8"老客户", 3}});
    }

    // Runs `workflow` against `hostility` and checks the wait.
    void RunAgainst(const Workflow& workflow, Hostility hostility, bool waitsLong) {
        SCOPED_TRACE(std::string(workflow.name) + ", " + vendaxo::test::NameOf(hostility));
        if (workflow.prepare) {
            workflow.prepare();
        }
        const HostileScope service(hostility);
        // From the first request the service receives.
        WindowProbe probe(kAnswerWithinMs, forms::ControlHandle(Ctl(workflow.control)),
                          [&service] { return service.RequestArrived(); });
        const DWORD start = GetTickCount();
        workflow.start();
        const DWORD took = GetTickCount() - start;
        probe.Stop();

        const DWORD bound = hostility == Hostility::Silent ? kTimeoutMs : kDeadlineMs;
        EXPECT_LT(took, workflow.requests * bound + kMarginMs);
        workflow.expectFailureResult();
        EXPECT_EQ(probe.unanswered(), 0);
        if (waitsLong) {
            EXPECT_GT(probe.answered(), 0);
            EXPECT_TRUE(probe.sawControlShutOff());
        }
        for (const std::uint32_t control : {workflow.control, std::uint32_t{导航画板},
                                            std::uint32_t{按钮3}, std::uint32_t{按钮28}}) {
            EXPECT_TRUE(TakesInput(forms::ControlHandle(Ctl(control)))) << control;
        }
    }

    static Workflow TagRefresh() {
        return {"tag refresh",
                按钮3,
                1,
                [] { Click(按钮3); },
                [] { Click(按钮3); },
                [] {
                    EXPECT_TRUE(ComboItems(组合框1).empty());
                    EXPECT_EQ(LastLogMessage(), "会员标签更新完毕...");
                }};
    }
};

TEST_F(HostileServiceTest, TheTagRefreshEndsByItsDeadlineWhateverTheServiceDoes) {
    for (const Hostility hostility : vendaxo::test::kEveryHostility) {
        const bool waitsLong = hostility == Hostility::Trickle ||
                               hostility == Hostility::EndlessChunks ||
                               hostility == Hostility::Silent;
        RunAgainst(TagRefresh(), hostility, waitsLong);
    }
}

TEST_F(HostileServiceTest, EveryWorkflowWaitsWithTheWindowAnswering) {
    const auto showUpgradeTask = [] {
        service::ServiceRequest add{"POST", "/tb/member/UpgradeAdd.aspx", "",
                                    "tagid=12&min=1&max=2&amount=3"};
        ASSERT_EQ(Service().Handle(add).body, "1");
        HideList(超级列表框1, 按钮23);
        Click(按钮23);
        const HWND list = forms::ControlHandle(Ctl(超级列表框1));
        forms::list_view::SelectRow(list, static_cast<int>(Rows(超级列表框1).size()) - 1);
        forms::testing::AnswerNextMessageBox(IDOK);
    };
    const Workflow workflows[] = {
        TagRefresh(),
        {"coupon creation", 按钮25, 1, nullptr, [] { Click(按钮25); },
         [] { EXPECT_EQ(LastLogMessage(), "创建失败，请重新检查后再提交！"); }},
        {"upgrade task", 按钮10_调整金额, 1, nullptr, [] { Click(按钮10_调整金额); },
         [] { EXPECT_EQ(LastLogMessage(), "添加任务失败，请重新检查或联系客服人员！"); }},
        {"coupon list", 按钮28, 2, [] { HideList(超级列表框3, 按钮28); }, [] { Click(按钮28); },
         [] {
             EXPECT_EQ(Rows(超级列表框3), (std::vector<Row>{{"1", "", "", "", "", "", ""}}));
         }},
        {"send records", 按钮26, 1, [] { HideList(超级列表框2, 按钮26); }, [] { Click(按钮26); },
         [] { EXPECT_TRUE(Rows(超级列表框2).empty()); }},
        {"upgrade tasks", 按钮23, 1, [] { HideList(超级列表框1, 按钮23); }, [] { Click(按钮23); },
         [] { EXPECT_TRUE(Rows(超级列表框1).empty()); }},
        // Chosen from the list's menu; the handler is what the menu runs.
        {"upgrade task delete", 按钮23, 1, showUpgradeTask, [] { OnDeleteUpgradeTask(); },
         [] {
             const auto shown = forms::testing::AnsweredMessages();
             ASSERT_EQ(shown.size(), 1u);
             EXPECT_EQ(shown[0].text, "删除失败！");
         }},
    };
    for (const Workflow& workflow : workflows) {
        RunAgainst(workflow, Hostility::Trickle, true);
        forms::testing::ResetSeams();
    }
}

// Clicks another workflow's button and the navigation bar's exit item while a
// request waits, as a user's clicks would arrive.
void CALLBACK ClickDuringTheWait(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    SendMessageA(forms::ControlHandle(Ctl(按钮25)), BM_CLICK, 0, 0);
    SendMessageA(forms::ControlHandle(Ctl(按钮3)), BM_CLICK, 0, 0);
    OnNavigationItemClicked(kExitItem);
}

TEST_F(HostileServiceTest, NoWorkflowStartsWhileAnotherRuns) {
    const HostileScope service(Hostility::Silent);
    SetTimer(nullptr, 0, 300, ClickDuringTheWait);
    // Waiting already when the refresh lets pending events run before its request.
    PostMessageA(forms::ControlHandle(Ctl(按钮10_调整金额)), BM_CLICK, 0, 0);
    const size_t lines = LogLineCount();
    Click(按钮3);
    // One refresh, its start and end lines: no other workflow, no question.
    EXPECT_EQ(LogLineCount(), lines + 2);
    EXPECT_EQ(LastLogMessage(), "会员标签更新完毕...");
    EXPECT_EQ(Requests().size(), 1u);
    EXPECT_TRUE(forms::testing::AnsweredMessages().empty());
}

TEST_F(HostileServiceTest, ShuttingTheControlsOffAndOnAgainLeavesNoGdiObjectBehind) {
    const HWND window = forms::WindowHandle(主窗口);
    const auto offAndOn = [window] {
        {
            const DisabledControls disabled(window);
            forms::ProcessPendingEvents();
        }
        forms::ProcessPendingEvents();
    };
    // The first paints fill the skin's caches.
    offAndOn();
    const int before = vendaxo::test::LiveGdiObjectCount();
    for (int round = 0; round < 1000; ++round) {
        offAndOn();
    }
    EXPECT_EQ(vendaxo::test::LiveGdiObjectCount(), before);
    EXPECT_TRUE(TakesInput(forms::ControlHandle(Ctl(按钮3))));
}

TEST_F(HostileServiceTest, ABulkSendEndsByItsDeadline) {
    Click(按钮3);
    SetText(编辑框_名称, "a");
    const HostileScope service(Hostility::Trickle);
    const size_t lines = LogLineCount();
    const DWORD start = GetTickCount();
    Click(按钮4);
    EXPECT_TRUE(WaitFor([&] { return SendWorkerEnded() && LogLineCount() == lines + 1; },
                        kDeadlineMs + kMarginMs));
    EXPECT_LT(GetTickCount() - start, kDeadlineMs + kMarginMs);
    EXPECT_EQ(LastLogMessage(), "提交失败，请重新检查后再提交！");
}

}  // namespace
}  // namespace vendaxo::app::test
